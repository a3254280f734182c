/*
 * Routes static sound calls to one backend held in a shared state, turning clip and music names
 * into files under the assets folder first. The volumes live in that state as well, so a value set
 * before Begin, or kept across End, reaches the backend that Begin creates. Play calls return
 * false until Begin or UseBackend has supplied a backend, while volume calls work at any time.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AudioState {
  std::unique_ptr<AudioBackend> backend;
  bool silent = true;
  std::string assetsDir;
  std::string music;
  float musicVolume = 1.0f;
  float soundVolume = 1.0f;
};

AudioState& State() {
  static AudioState state;
  return state;
}

/// The clip's file, or empty (logged) when the name is unsafe or no file exists.
std::string FileOf(const std::string& name) {
  namespace fs = std::filesystem;
  // Normalising comes before the check so that inner steps are folded: "a/../b" becomes "b" and
  // passes, "a/../../b" becomes "../b" and is refused.
  const fs::path rel = fs::path(name).lexically_normal();
  if (rel.empty() || rel.is_absolute() || *rel.begin() == "..") {
    Log::Warning("Sound name refused: " + name);
    return {};
  }
  // The .ogg file wins when both exist. The extension is appended, not replaced, so "step.1" looks
  // for "step.1.ogg".
  for (const char* ext : {".ogg", ".wav"}) {
    const fs::path file = fs::path(State().assetsDir) / "sounds" / (rel.string() + ext);
    if (fs::exists(file)) return file.string();
  }
  Log::Warning("Sound not found: " + name);
  return {};
}

}  // namespace

void Audio::Begin(AudioOutput output, const std::string& assetsDir) {
  End();
  AudioState& s = State();
  s.assetsDir = assetsDir;
  if (output == AudioOutput::Mixer) s.backend = MixerAudio::Open();
  // Must be noted before the fallback fills the pointer, since afterwards a null backend no longer
  // tells that the mixer is absent.
  s.silent = !s.backend;
  if (!s.backend) s.backend = std::make_unique<SilentAudio>();
  s.backend->SetMusicVolume(s.musicVolume);
  s.backend->SetSoundVolume(s.soundVolume);
}

void Audio::End() {
  AudioState& s = State();
  s.backend.reset();
  s.music.clear();
  s.silent = true;
}

bool Audio::isSilent() { return State().silent; }

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
  AudioState& s = State();
  s.backend = std::move(backend);
  s.silent = false;
  s.music.clear();
}

bool Audio::PlayClip(const std::string& name) {
  AudioState& s = State();
  if (!s.backend) return false;
  const std::string file = FileOf(name);
  return !file.empty() && s.backend->PlayClip(file);
}

bool Audio::PlayMusic(const std::string& name, bool loop) {
  AudioState& s = State();
  if (!s.backend) return false;
  // The old music stops before the lookup, so a failed request leaves the music off and its name
  // empty.
  s.backend->StopMusic();
  s.music.clear();
  const std::string file = FileOf(name);
  if (file.empty() || !s.backend->PlayMusic(file, loop)) return false;
  s.music = name;
  return true;
}

void Audio::StopMusic() {
  AudioState& s = State();
  if (s.backend) s.backend->StopMusic();
  s.music.clear();
}

// Answered from the stored name, not by asking the backend, so silent runs report the same as the
// mixer.
bool Audio::isMusicPlaying() { return !State().music.empty(); }
const std::string& Audio::currentMusic() { return State().music; }

void Audio::SetMusicVolume(float volume) {
  AudioState& s = State();
  s.musicVolume = std::clamp(volume, 0.0f, 1.0f);
  if (s.backend) s.backend->SetMusicVolume(s.musicVolume);
}

float Audio::musicVolume() { return State().musicVolume; }

void Audio::SetSoundVolume(float volume) {
  AudioState& s = State();
  s.soundVolume = std::clamp(volume, 0.0f, 1.0f);
  if (s.backend) s.backend->SetSoundVolume(s.soundVolume);
}

float Audio::soundVolume() { return State().soundVolume; }

}  // namespace engine
