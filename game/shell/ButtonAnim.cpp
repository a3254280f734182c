#include "game/shell/ButtonAnim.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {
constexpr float kDuration = 0.1f;
}

engine::Node& ButtonAnim::Target() const { return target ? *target : node(); }

void ButtonAnim::Awake() { s0 = Target().rect().localScale.x; }

void ButtonAnim::ScaleTo(float scale) {
  // A new press or release replaces the running one instead of fighting it.
  tween_.Kill();
  tween_ = engine::Tweens::Scale(Target(), scale, kDuration);
}

void ButtonAnim::OnPointerDown(const engine::PointerEventData&) {
  if (s0 <= 0.0f) s0 = Target().rect().localScale.x;
  ScaleTo(s * s0);
}

void ButtonAnim::OnPointerUp(const engine::PointerEventData&) { ScaleTo(s0); }

void ButtonAnim::OnPointerExit(const engine::PointerEventData&) { ScaleTo(s0); }

}  // namespace game
