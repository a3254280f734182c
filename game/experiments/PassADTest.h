// A success-panel object that, each time it is shown, shows its normal set and hides the extra-bonus set.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace game {

class PassADTest : public engine::Component {
 public:
  engine::Node* normalSet = nullptr;
  engine::Node* extraBonusSet = nullptr;

 protected:
  void OnEnable() override {
    if (normalSet) normalSet->SetActive(true);
    if (extraBonusSet) extraBonusSet->SetActive(false);
  }
};

}  // namespace game
