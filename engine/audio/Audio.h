// Sound clips (one-shot) and one music source, by name from "<assets>/sounds/<name>.ogg" (or .wav).
// The mixer backend plays them; the silent backend (headless runs, or no audio device) keeps the same
// state without sound, so game code behaves the same either way.
#pragma once

#include <memory>
#include <string>

namespace engine {

enum class AudioOutput { Mixer, Silent };

class AudioBackend;

class Audio {
 public:
  /// Falls back to silence (logged) when the mixer cannot open a device.
  static void Begin(AudioOutput output, const std::string& assetsDir);
  static void End();
  static bool isSilent();

  /// Plays a clip once; false when the clip does not exist or cannot be loaded.
  static bool PlayClip(const std::string& name);
  /// Replaces the music; false when it does not exist or cannot be loaded (the music is then off).
  static bool PlayMusic(const std::string& name, bool loop = true);
  static void StopMusic();
  static bool isMusicPlaying();
  /// The playing music's name; empty when none.
  static const std::string& currentMusic();
  static void SetMusicVolume(float volume);
  static float musicVolume();
  static void SetSoundVolume(float volume);
  static float soundVolume();

  /// Uses `backend` (tests); Begin/End still manage the assets folder.
  static void UseBackend(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
