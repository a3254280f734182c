/*
 * Subscribes to the Button on its node and answers a click with the sound, then the switcher's
 * last scene, skipping whichever singleton is absent.
 */
#include "game/shell/Backbtn.h"

#include "engine/ui/Button.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"

namespace game {

void Backbtn::Start() {
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void Backbtn::OnClick() {
  if (AudioManager::single) AudioManager::single->PlayClick();
  if (CutAnim::single) CutAnim::single->LoadLastScene();
}

}  // namespace game
