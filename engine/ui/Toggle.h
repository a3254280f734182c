// An on/off control flipped by a click; in a ToggleGroup, turning one on turns the others off.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Component, public PointerClickHandler {
 public:
  bool interactable = true;
  /// Shown (enabled) while on; optional.
  Graphic* graphic = nullptr;
  /// Fires with the new value whenever isOn changes.
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  /// Sets the value; `notify` false changes it silently. Within a group, the group keeps its rule.
  void SetIsOn(bool on, bool notify = true);
  /// Joins `group` (leaving the previous one); nullptr leaves any group.
  void SetGroup(ToggleGroup* group);
  ToggleGroup* group() const { return group_; }
  bool IsInteractable() const;

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  /// Changes the value without asking the group (the group calls this on the others).
  void Apply(bool on, bool notify);
  void Show(bool on);

  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
};

}  // namespace engine
