// SDL2_mixer backend: clips are decoded once and cached by file; one music stream at a time.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class MixerAudio : public AudioBackend {
 public:
  /// Opens the audio device; nullptr (logged) when there is none.
  static std::unique_ptr<MixerAudio> Open();
  ~MixerAudio() override;

  bool PlayClip(const std::string& file) override;
  bool PlayMusic(const std::string& file, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  void SetSoundVolume(float volume) override;

 private:
  MixerAudio() = default;
  std::map<std::string, Mix_Chunk*> clips_;
  Mix_Music* music_ = nullptr;
  int soundVolume_ = 128;
};

}  // namespace engine
