/*
 * Keeps a booster button in step with the player's stock and the running level: a press goes to
 * OnPress, SetPrice switches between item badge and coin price, and LateUpdate greys the button
 * while its booster is spent.
 */
#include "game/play/alternate/NBoosterBtn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/shell/ButtonColor.h"

namespace game {

void NBoosterBtn::Awake() {
  if (button) press_ = button->onPress.Subscribe([this] { OnPress(); });
}

void NBoosterBtn::SetPrice() {
  const int items = Items();
  if (nums) nums->text = std::to_string(items);
  if (items <= 0) {
    if (corn) corn->SetActive(false);
    if (priceText) priceText->text = std::to_string(Price());
    if (priceObj) priceObj->SetActive(true);
    engine::Log::Debug("NO, it hasn't!");
  } else {
    if (priceObj) priceObj->SetActive(false);
    if (corn) corn->SetActive(true);
    engine::Log::Debug("YES, it has!");
  }
}

void NBoosterBtn::LateUpdate() {
  const NewGameControl* control = NewGameControl::single;
  const bool spent = control && IsSpent(*control);
  // Recolours only when the state changes, not on each frame. Without a controller `spent` is
  // false, so a grey button returns to normal.
  if (spent == grey_ || !color) return;
  grey_ = spent;
  if (spent) {
    color->SetGrey();
  } else {
    color->SetNormal();
  }
}

}  // namespace game
