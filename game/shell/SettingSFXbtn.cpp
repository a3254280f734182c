/*
 * Hands the flip to the audio manager; without one nothing changes.
 */
#include "game/shell/SettingSFXbtn.h"

#include "game/shell/AudioManager.h"

namespace game {

void SettingSFXbtn::Switch() {
  if (AudioManager::single) AudioManager::single->SwitchSound();
}

}  // namespace game
