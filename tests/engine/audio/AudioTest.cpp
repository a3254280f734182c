/*
 * Checks the static Audio facade from two sides. The AudioTest fixture starts it silently and then
 * swaps in a recording backend, so the tests can compare return values and facade state with the
 * calls that actually got through. The AudioMixer test instead runs the real outputs, first the
 * mixer and then silence. Audio is global state, so each Begin is paired with an End before the
 * next test starts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

using namespace engine;

namespace {

// Held by shared_ptr because the backend is handed over to Audio; the fixture keeps its own share
// and can read the log without reaching into the backend.
struct Calls {
  std::vector<std::string> log;
};

/// Records what the facade asks of its backend.
class RecordingBackend : public AudioBackend {
 public:
  explicit RecordingBackend(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}
  bool PlayClip(const std::string& file) override { return Add("clip " + file); }
  bool PlayMusic(const std::string& file, bool loop) override { return Add("music " + file + (loop ? " loop" : "")); }
  void StopMusic() override { Add("stop"); }
  // Volumes are logged as whole percentages, cut off rather than rounded, which keeps float
  // formatting out of the expected strings: 0.5 becomes 50.
  void SetMusicVolume(float v) override { Add("music volume " + std::to_string(static_cast<int>(v * 100))); }
  void SetSoundVolume(float v) override { Add("sound volume " + std::to_string(static_cast<int>(v * 100))); }

 private:
  // Reports success each time, so a false from the facade in these tests comes from the facade
  // itself and not from playback.
  bool Add(std::string s) {
    calls_->log.push_back(std::move(s));
    return true;
  }
  std::shared_ptr<Calls> calls_;
};

// The environment variable must be set before the tests run: getenv returns null otherwise, and
// building a std::string from null is undefined.
std::string Assets() { return std::string(std::getenv("QUIZZARO_BINARY_DIR")) + "/assets"; }

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Audio::Begin(AudioOutput::Silent, Assets());
    // Installed after Begin, so the recorder takes the place of the backend used for silent
    // output.
    Audio::UseBackend(std::make_unique<RecordingBackend>(calls_));
  }
  void TearDown() override { Audio::End(); }
  std::shared_ptr<Calls> calls_ = std::make_shared<Calls>();
};

TEST_F(AudioTest, ClipsResolveToPackagedFiles) {
  EXPECT_TRUE(Audio::PlayClip("click"));
  // Exactly one entry also shows that installing the backend logs nothing by itself.
  ASSERT_EQ(calls_->log.size(), 1u);
  EXPECT_EQ(calls_->log[0], "clip " + Assets() + "/sounds/click.ogg");
}

TEST_F(AudioTest, MissingOrEscapingNamesAreRefused) {
  EXPECT_FALSE(Audio::PlayClip("no_such_clip"));
  EXPECT_FALSE(Audio::PlayClip("../fonts/GameUI-Regular"));
  EXPECT_FALSE(Audio::PlayMusic("/etc/passwd"));
  EXPECT_FALSE(Audio::isMusicPlaying());
  // rfind with position 0 tests only the start of the string, so this says that no clip call
  // reached the backend while still allowing others, such as "stop".
  for (const std::string& call : calls_->log) EXPECT_EQ(call.rfind("clip", 0), std::string::npos) << call;
}

TEST_F(AudioTest, OneMusicSourceAtATime) {
  EXPECT_TRUE(Audio::PlayMusic("music"));
  EXPECT_EQ(Audio::currentMusic(), "music");
  // Asked for while "music" is playing, so the failure has a running track to switch off.
  EXPECT_FALSE(Audio::PlayMusic("missing"));
  EXPECT_FALSE(Audio::isMusicPlaying()) << "a failed switch leaves the music off, not the old one marked on";
  EXPECT_TRUE(Audio::PlayMusic("music", false));
  Audio::StopMusic();
  EXPECT_FALSE(Audio::isMusicPlaying());
  EXPECT_EQ(calls_->log.back(), "stop");
}

TEST_F(AudioTest, VolumesAreClamped) {
  Audio::SetMusicVolume(1.5f);
  Audio::SetSoundVolume(-1.0f);
  EXPECT_FLOAT_EQ(Audio::musicVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Audio::soundVolume(), 0.0f);
  // The sound volume is set last, so its call ends the log; an unclamped -1 would have been logged
  // as -100.
  EXPECT_EQ(calls_->log.back(), "sound volume 0");
}

TEST(AudioMixer, PlaysThroughSdlMixerOrFallsBackToSilence) {
  // The tests run with the dummy audio driver: the mixer opens on it.
  Audio::Begin(AudioOutput::Mixer, Assets());
  EXPECT_FALSE(Audio::isSilent());
  EXPECT_TRUE(Audio::PlayClip("click"));
  EXPECT_TRUE(Audio::PlayMusic("music"));
  Audio::End();
  // A second Begin after End shows that the facade can be restarted with another output; in
  // silence a known clip still reports success.
  Audio::Begin(AudioOutput::Silent, Assets());
  EXPECT_TRUE(Audio::isSilent());
  EXPECT_TRUE(Audio::PlayClip("click"));
  Audio::End();
}

}  // namespace
