// The start screen's theme button: opens the theme panel, and wears a "new" dot until the player has
// opened that panel once.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class ThemeBtn : public engine::Component {
 public:
  engine::Node* newDot = nullptr;

  /// The theme panel opens (with its own click sound) and the dot goes.
  void OnClick();
  void SetButton(engine::Button& button);

 protected:
  void OnEnable() override;

 private:
  engine::Subscription click_;
};

}  // namespace game
