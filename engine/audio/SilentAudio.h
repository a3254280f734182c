// The audio backend of headless runs: accepts every request, plays nothing.
#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudio : public AudioBackend {
 public:
  bool PlayClip(const std::string&) override { return true; }
  bool PlayMusic(const std::string&, bool) override { return true; }
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  void SetSoundVolume(float) override {}
};

}  // namespace engine
