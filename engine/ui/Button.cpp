/*
 * Turns pointer callbacks into press, leave, release and click events, with flags that carry the
 * state of a press from one callback to the next.
 */
#include "engine/ui/Button.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(node()); }

void Button::OnPointerDown(const PointerEventData&) {
  armed_ = IsInteractable();
  if (!armed_) return;
  pressed_ = true;
  over_ = true;
  onPress.Emit();
}

void Button::OnPointerExit(const PointerEventData&) {
  if (!pressed_ || !over_) return;
  over_ = false;
  onLeave.Emit();
}

void Button::OnPointerEnter(const PointerEventData&) {
  if (pressed_) over_ = true;
}

void Button::OnPointerUp(const PointerEventData&) {
  if (!pressed_) return;
  pressed_ = false;
  over_ = false;
  onRelease.Emit();
}

void Button::OnPointerClick(const PointerEventData&) {
  // Clearing `armed_` allows one click per press; interactability is checked again because it may
  // have changed since the press.
  if (!std::exchange(armed_, false) || !IsInteractable()) return;
  onClick.Emit();
}

}  // namespace engine
