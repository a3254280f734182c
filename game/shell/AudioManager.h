// Background music and one-shot sounds, obeying the stored "Music" and "Sound" switches. One instance
// lives for the whole run; a copy made by a later scene destroys its own object.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class AudioManager : public engine::Component {
 public:
  static inline AudioManager* single = nullptr;

  // Clips and music by their packaged names (assets/sounds/<name>.ogg).
  /// The music of theme id 0; `bgm2` that of theme id 1.
  std::string bgm = "music";
  std::string bgm2 = "music2";
  /// The music the switch acts on: the stored theme's.
  std::string nowbgm;
  std::string playbtnclick = "playbtnclick";
  std::string click = "click";
  std::string fail = "fail";
  std::string hint = "hint";
  std::string speciallevel = "speciallevel";
  std::string getcoin = "getcoin";
  std::string ins = "ins";
  std::string outs = "outs";
  std::string levelclear = "levelclear";
  std::string boxopen = "boxopen";
  std::string clarm = "clarm";
  std::string tongguan = "tongguan";
  std::string good = "good";
  std::string great = "great";
  std::string excellent = "excellent";

  /// Once, overlapping other sounds, unless "Sound" is 0.
  void PlaySound(const std::string& clip);
  void PlayClick() { PlaySound(click); }
  void SwitchMusic();
  void SwitchSound();
  /// After a theme change: the new theme's music becomes `nowbgm` and, when "Music" is 1, plays.
  void FollowTheme();

  /// PlaySound of one of the clip fields on the live manager; nothing when there is none.
  static void Play(std::string AudioManager::*clip);

 protected:
  void Awake() override;
  void OnDestroy() override;
};

/// Adds the audio manager's object under `parent` (the boot scene); it moves itself to the persistent scene.
AudioManager& AddAudioManager(engine::Node& parent);

}  // namespace game
