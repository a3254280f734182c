/*
 * Keeps an on/off value in step with its graphic and its group. SetIsOn is the public path: it
 * checks the group's rule, shows the value, has the group turn the others off and then emits. The
 * group uses Apply on those others, which changes the value without calling back into the group.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

bool Toggle::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(node()); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_ == group) return;
  if (group_) group_->Unregister(*this);
  group_ = group;
  if (group_) {
    group_->Register(*this);
    // A toggle that joins while on wins: members that were on before it go off.
    if (isOn_) group_->NotifyOn(*this, true);
  }
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  if (!on && group_ && !group_->allowSwitchOff && isActiveAndEnabled()) return;  // the group needs one on
  Show(on);
  // The others go off first, so a listener of this toggle already sees the group settled.
  if (on && group_) group_->NotifyOn(*this, notify);
  if (notify) onValueChanged.Emit(on);
}

void Toggle::Apply(bool on, bool notify) {
  if (on == isOn_) return;
  Show(on);
  if (notify) onValueChanged.Emit(on);
}

void Toggle::Show(bool on) {
  isOn_ = on;
  if (graphic) graphic->SetEnabled(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

}  // namespace engine
