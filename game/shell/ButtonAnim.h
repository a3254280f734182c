// Press feedback: the target shrinks to s × its resting scale while pressed and returns when the
// pointer is released or slides off.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ButtonAnim : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerExitHandler {
 public:
  /// The node to scale; this component's node when not set.
  engine::Node* target = nullptr;
  /// Pressed scale factor.
  float s = 0.95f;
  /// Resting scale (x), read from the target when created.
  float s0 = 0.0f;

  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;
  void OnPointerExit(const engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  engine::Node& Target() const;
  void ScaleTo(float scale);

  engine::Tween tween_;
};

}  // namespace game
