// Keeps at most one of its toggles on; unless switching off is allowed, the one that is on stays on
// when clicked again.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  const std::vector<Toggle*>& toggles() const { return toggles_; }
  /// The toggles that are on (at most one, unless values were set silently around the group).
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const;
  /// Turns every toggle off, even when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);

 protected:
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  /// `t` turned on: every other toggle goes off.
  void NotifyOn(Toggle& t, bool notify);

  std::vector<Toggle*> toggles_;
};

}  // namespace engine
