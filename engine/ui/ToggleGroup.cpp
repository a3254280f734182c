/*
 * Holds its member toggles by raw pointer and keeps one on at a time by applying off to the rest.
 * The links are cut from both sides: a destroyed toggle unregisters itself, and a destroyed group
 * clears the pointer each member has to it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) { std::erase(toggles_, &t); }

void ToggleGroup::NotifyOn(Toggle& t, bool notify) {
  // Copy: onValueChanged handlers may move toggles between groups.
  const auto others = toggles_;
  for (Toggle* o : others) {
    if (o != &t) o->Apply(false, notify);
  }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  std::copy_if(toggles_.begin(), toggles_.end(), std::back_inserter(on), [](Toggle* t) { return t->isOn(); });
  return on;
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const auto all = toggles_;
  // Apply leaves out the allowSwitchOff check that SetIsOn makes.
  for (Toggle* t : all) t->Apply(false, notify);
}

void ToggleGroup::OnDestroy() {
  const auto all = toggles_;
  // Set directly, because SetGroup would call back to unregister each toggle here.
  for (Toggle* t : all) t->group_ = nullptr;
  toggles_.clear();
}

}  // namespace engine
