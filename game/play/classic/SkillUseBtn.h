// The call button of an expert's row: "Free", or the energy price with, while an expert's free call
// recharges, the time left.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class SkillOption;

class SkillUseBtn : public engine::Component {
 public:
  SkillOption* skillOption = nullptr;
  engine::Node* freeBtn = nullptr;
  engine::Node* priceBtn = nullptr;
  engine::Text* priceText = nullptr;
  engine::Text* retimeText = nullptr;

  /// Free button while the call costs nothing, otherwise the price (and the time to the free call).
  void SetButton();
};

}  // namespace game
