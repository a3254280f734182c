/*
 * Plays sounds and background music according to two switches kept in MPlayerPrefs, where 1 means
 * on and 0 off. One instance is kept in `single`, through which the static Play reaches it. The
 * theme's track is remembered in `nowbgm`, so switching music back on starts the right one.
 */
#include "game/shell/AudioManager.h"

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "game/shell/UITheme.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

constexpr const char* kSound = "Sound";
constexpr const char* kMusic = "Music";

// A stored 0 is left alone, so a player's choice survives the next start.
void WriteOnIfAbsent(const char* key) {
  if (!MPlayerPrefs::HasKey(key)) MPlayerPrefs::SetInt(key, 1);
}

// The switches store |v − 1|: 1 ↔ 0.
int Flipped(int value) { return std::abs(value - 1); }

}  // namespace

void AudioManager::Awake() {
  if (!engine::KeepFirstInstance(this, single)) return;
  WriteOnIfAbsent(kSound);
  WriteOnIfAbsent(kMusic);
  FollowTheme();
}

void AudioManager::FollowTheme() {
  nowbgm = UITheme::themeID() == 1 ? bgm2 : bgm;
  // A track already playing is not restarted. `nowbgm` is updated even while music is off.
  if (engine::Audio::currentMusic() != nowbgm && MPlayerPrefs::GetInt(kMusic) == 1) engine::Audio::PlayMusic(nowbgm);
}

void AudioManager::OnDestroy() {
  // A surplus instance being destroyed must not clear the pointer to the kept one.
  if (single == this) single = nullptr;
}

void AudioManager::PlaySound(const std::string& clip) {
  if (MPlayerPrefs::GetInt(kSound) != 0) engine::Audio::PlayClip(clip);
}

// Takes a pointer to a member, so callers name a clip field without holding the instance; without
// an instance nothing plays.
void AudioManager::Play(std::string AudioManager::*clip) {
  if (single) single->PlaySound(single->*clip);
}

void AudioManager::SwitchMusic() {
  const int music = Flipped(MPlayerPrefs::GetInt(kMusic));
  MPlayerPrefs::SetInt(kMusic, music);
  if (music == 1) {
    engine::Log::Debug("play bgm");
    engine::Audio::PlayMusic(nowbgm);
  } else if (music == 0) {
    engine::Log::Debug("stop bgm");
    engine::Audio::StopMusic();
  }
}

void AudioManager::SwitchSound() {
  WriteOnIfAbsent(kSound);
  const int sound = Flipped(MPlayerPrefs::GetInt(kSound));
  MPlayerPrefs::SetInt(kSound, sound);
  engine::Log::Debug("sound : " + std::to_string(sound));
}

AudioManager& AddAudioManager(engine::Node& parent) { return parent.AddChild("AudioManager").AddComponent<AudioManager>(); }

}  // namespace game
