#include "game/shell/Backbtn.h"

#include "engine/ui/Button.h"
#include "game/categories/PageControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"

namespace game {

void Backbtn::Start() {
  if (auto* button = GetComponent<engine::Button>()) click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void Backbtn::OnClick() {
  if (AudioManager::single) AudioManager::single->PlayClick();
  // On the profile the button first closes a category's question pages.
  if (PageControl::single && PageControl::single->isShowing) {
    PageControl::single->HidePage();
    return;
  }
  if (CutAnim::single) CutAnim::single->LoadLastScene();
}

}  // namespace game
