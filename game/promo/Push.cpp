/*
 * Makes its node clickable, adding a Button if there is none; a press plays the click, opens the
 * store page of packageName and then calls the optional clicked callback.
 */
#include "game/promo/Push.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/promo/AndroidUtil.h"
#include "game/shell/AudioManager.h"

namespace game {

void Push::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) button = &node().AddComponent<engine::Button>();
  click_ = button->onClick.Subscribe([this] { OnClick(); });
}

void Push::OnClick() {
  if (AudioManager::single) AudioManager::single->PlayClick();
  AndroidUtil::JumpToGoolge(packageName);
  if (clicked) clicked();
}

}  // namespace game
