/*
 * Plays files through SDL_mixer. Open starts the audio subsystem, then the device, then the
 * channels, and the destructor releases them after stopping playback. Clips stay cached for the
 * object's life, while the single music stream is freed before another is loaded.
 */
#include "engine/audio/MixerAudio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Adding 0.5 rounds to nearest: 0.7 * 128 is 89.6 and gives 90, where plain truncation would give
// 89.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("No audio device: ") + Mix_GetError());
    // No object exists yet to run the destructor, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(16);
  return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
  // Playback halts first, so nothing is still reading a chunk or the music when it is freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [file, chunk] : clips_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::PlayClip(const std::string& file) {
  auto it = clips_.find(file);
  if (it == clips_.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Warning("Cannot load clip " + file + ": " + Mix_GetError());
    // A failed load is cached as null too, so a bad file is tried and logged once.
    it = clips_.emplace(file, chunk).first;
  }
  if (!it->second) return false;
  Mix_VolumeChunk(it->second, soundVolume_);
  // No free channel means the clip is dropped, as on a busy mixer.
  Mix_PlayChannel(-1, it->second, 0);
  return true;
}

bool MixerAudio::PlayMusic(const std::string& file, bool loop) {
  StopMusic();
  music_ = Mix_LoadMUS(file.c_str());
  if (!music_) {
    Log::Warning("Cannot load music " + file + ": " + Mix_GetError());
    return false;
  }
  return Mix_PlayMusic(music_, loop ? -1 : 1) == 0;
}

void MixerAudio::StopMusic() {
  if (!music_) return;
  Mix_HaltMusic();
  Mix_FreeMusic(music_);
  music_ = nullptr;
}

void MixerAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixVolume(volume)); }

void MixerAudio::SetSoundVolume(float volume) { soundVolume_ = MixVolume(volume); }

}  // namespace engine
