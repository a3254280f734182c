// What the audio facade needs from a sound system; the mixer plays through SDL2_mixer, the silent
// one (headless runs) only keeps the state.
#pragma once

#include <string>

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// Plays a clip file once; false when it cannot be loaded.
  virtual bool PlayClip(const std::string& file) = 0;
  virtual bool PlayMusic(const std::string& file, bool loop) = 0;
  virtual void StopMusic() = 0;
  /// 0..1.
  virtual void SetMusicVolume(float volume) = 0;
  virtual void SetSoundVolume(float volume) = 0;
};

}  // namespace engine
