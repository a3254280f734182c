/*
 * Checks two waiting animations frame by frame: a spinner that turns in steps, and a ring that
 * keeps a video button grey until a rewarded video is ready. SetUp builds a small scene in code
 * and runs one frame to make it live, so the frame counts in the tests start after that frame. The
 * recording ad service decides whether a video is loaded.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdService.h"
#include "game/boot/ProgressImg.h"
#include "game/boot/loading.h"
#include "game/shell/ButtonColor.h"
#include "tests/game/analytics/RecordingAds.h"

using namespace engine;

namespace {

class WaitIndicatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recording ads go in before the scene exists, so its components find them from their
    // first frame.
    ads = InstallRecordingAds();
    SceneManager::ClearRegistry();
    SceneManager::Register("S", [](Scene& s) {
      s.root().AddChild("Spinner").AddComponent<game::ProgressImg>();
      Node& button = s.root().AddChild("VideoButton");
      auto& look = button.AddComponent<game::ButtonColor>();
      // The grey look is the Veil child: the tests take its active state as the sign that the
      // button is disabled.
      look.mask = &button.AddChild("Veil").AddComponent<Image>();
      Node& wait = button.AddChild("Wait");
      wait.AddComponent<Image>();
      wait.AddComponent<game::loading>().button = &look;
    });
    SceneManager::LoadScene("S");
    Frame();
  }
  void TearDown() override { game::AdService::Install(nullptr); }
  static void Frame() { Engine::Tick(1.0f / 60); }
  static Node* Find(const char* path) { return SceneManager::FindNode(path); }

  std::shared_ptr<AdRecording> ads;
};

TEST_F(WaitIndicatorTest, SpinnerTurnsInFortyFiveDegreeStepsEveryPointFifteenSeconds) {
  const auto* spinner = Find("Spinner")->GetComponent<game::ProgressImg>();
  std::vector<float> angles;
  for (int frame = 1; frame <= 60; ++frame) {
    Frame();
    // Nine frames of 1/60 s gather 0.15 s, which is not yet more than 0.15, so each step falls on
    // a tenth frame.
    if (frame % 10 == 0) angles.push_back(Find("Spinner")->rect().localRotation);
  }
  // A step once more than 0.15 s has gathered: six steps in one second of 1/60 s frames.
  EXPECT_EQ(angles, (std::vector<float>{45, 90, 135, 180, 225, 270}));
  EXPECT_FLOAT_EQ(spinner->rz, 270.0f);
  // Twenty more frames make two steps, from 270 to 315 and then to 360, which must wrap.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_LT(spinner->rz, 360.0f) << "the angle wraps";
}

TEST_F(WaitIndicatorTest, LoadingGreysTheButtonUntilAVideoIsLoaded) {
  auto* wait = Find("VideoButton/Wait")->GetComponent<game::loading>();
  wait->updateState();
  EXPECT_TRUE(Find("VideoButton/Veil")->activeSelf()) << "no video: the button is grey";
  EXPECT_FLOAT_EQ(Find("VideoButton/Wait")->GetComponent<Image>()->color.a, 1.0f);
  ads->videoLoaded = true;
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(Find("VideoButton/Veil")->activeSelf()) << "checked again only after a second";
  // Together with the 30 frames before, this makes 61, just past the one-second check interval.
  for (int i = 0; i < 31; ++i) Frame();
  EXPECT_FALSE(Find("VideoButton/Veil")->activeSelf());
  EXPECT_FLOAT_EQ(Find("VideoButton/Wait")->GetComponent<Image>()->color.a, 0.0f);
  EXPECT_NEAR(Find("VideoButton/Wait")->rect().localRotation, 180.0f * 61 / 60, 0.5f) << "turns 180° a second";
}

}  // namespace
