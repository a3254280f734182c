// The speech bubble of the tutorials and of the expert's hint: a head beside a bubble frame with its
// text. It slides in from where the scene placed its parts and fades out upwards.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Tips : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kMaskAlpha = 0.5f;
  static constexpr float kRise = 200.0f;

  engine::Text* tipsText = nullptr;
  engine::Image* head = nullptr;
  engine::Image* frame = nullptr;

  /// Shows the bubble and `mask` (may be null): the head and the frame slide to x = 0 while the mask
  /// darkens to half.
  void Show(engine::Image* mask);
  /// Fades everything out over `t` seconds while the bubble rises; then hides the parts.
  void Hide(engine::Image* mask, float t);
  /// 1, or -1 for the mirrored bubble.
  void SetReverse(int s);
  /// Remembers the text colour and the parts' places (once the builder has wired them).
  void Record();

 protected:
  void Awake() override { Record(); }

 private:
  engine::Color textColor_;
  engine::Vec2 headPos_;
  engine::Vec2 framePos_;
  float bubbleY_ = 0.0f;
};

}  // namespace game
