// The result block of the success panel: a short strip in the control form, a tall block with its
// time and progress texts in the experimental form. Sizes and places its own node.
#pragma once

#include "engine/scene/Node.h"
#include "game/experiments/UITestVariant.h"

namespace game {

class TestObj_JieSuanObj : public UITestVariant {
 public:
  engine::Node* timeText = nullptr;
  engine::Node* progressText = nullptr;

 protected:
  void Apply(bool experimental) override;
};

}  // namespace game
