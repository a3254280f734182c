/*
 * Hands the flip to the audio manager; without one nothing changes.
 */
#include "game/shell/SettingMusicBtn.h"

#include "game/shell/AudioManager.h"

namespace game {

void SettingMusicBtn::Switch() {
  if (AudioManager::single) AudioManager::single->SwitchMusic();
}

}  // namespace game
