/*
 * Restarts the sparkle's two parallel tweens whenever the component is enabled.
 */
#include "game/outcome/coinefect.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void coinefect::OnEnable() {
  if (!image) return;
  // The last run ended clear and enlarged, so both values are reset first.
  image->color = {1.0f, 1.0f, 1.0f, kStartAlpha};
  node().rect().localScale = {1.0f, 1.0f};
  engine::Tweens::Scale(node(), s, kDuration).Ease(engine::Ease::OutSine);
  engine::Tweens::Color(*image, {1.0f, 1.0f, 1.0f, 0.0f}, kDuration).Ease(engine::Ease::InQuad);
}

}  // namespace game
