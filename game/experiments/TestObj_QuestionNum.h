// The question counter of the level screen: top right without a frame in the control form, top
// centre with its frame in the experimental form; the second theme sits a little higher.
#pragma once

#include "engine/scene/Node.h"
#include "game/experiments/UITestVariant.h"

namespace game {

class TestObj_QuestionNum : public UITestVariant {
 public:
  engine::Node* frame = nullptr;

 protected:
  void Apply(bool experimental) override;
};

}  // namespace game
