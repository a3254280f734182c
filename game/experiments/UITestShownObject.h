// A UI-experiment object that exists only in the experimental form: hidden for the control form.
#pragma once

#include "engine/scene/Node.h"
#include "game/experiments/UITestVariant.h"

namespace game {

class UITestShownObject : public UITestVariant {
 public:
  /// The object to show or hide; the component's own node when not wired.
  engine::Node* target = nullptr;

 protected:
  void Apply(bool experimental) override { (target ? *target : node()).SetActive(experimental); }
};

}  // namespace game
