// A press-and-hold tip: the tip is fully visible while the mark is held and fades out on a cubic
// curve over `dt` seconds after release.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Node;
}

namespace game {

class QuestionMark : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  /// The tip; carries a CanvasGroup (added when missing).
  engine::Node* tips = nullptr;
  /// Pressed.
  bool state = false;
  /// Fade duration.
  float dt = 1.0f;
  /// Fade time left.
  float t = 0.0f;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  void Update() override;
};

}  // namespace game
