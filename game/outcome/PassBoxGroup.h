// The three-box choice of the UI experiment's group 1: three pass boxes, one of which the player opens.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class PassBoxGroup : public engine::Component {
 public:
  /// The three boxes' object, shown and hidden as one.
  engine::CanvasGroup* canvasGroup = nullptr;
  engine::Text* tapExp = nullptr;

  /// As PassBox::Show, for the three boxes.
  void Show();
  void Hide();
};

}  // namespace game
