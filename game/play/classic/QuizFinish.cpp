/*
 * Pops a finish panel in whenever the object is enabled and shrinks it away on Close, deactivating
 * the object only after the shrink has ended.
 */
#include "game/play/classic/QuizFinish.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {
namespace {
constexpr float kDuration = 0.3f;
constexpr engine::Color kShade{0, 0, 0, 0.6f};
}  // namespace

void QuizFinish::Awake() { _instance = this; }

void QuizFinish::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void QuizFinish::OnEnable() {
  if (zheim) zheim->color = kShade;
  if (!panel) return;
  engine::Tweens::Kill(*panel);
  panel->rect().localScale = {0, 0};
  engine::Tweens::Scale(*panel, 1.0f, kDuration).Ease(engine::Ease::OutBack);
}

void QuizFinish::Close() {
  auto finish = [this] {
    if (zheim) zheim->color = engine::Color::Clear();
    node().SetActive(false);
  };
  // Nothing to animate, so the shade and the object go at once.
  if (!panel) return finish();
  // Stops a pop-in still under way, so two tweens don't fight over the panel's scale.
  engine::Tweens::Kill(*panel);
  engine::Tweens::Scale(*panel, 0.0f, kDuration).Ease(engine::Ease::InBack).OnComplete(finish);
}

}  // namespace game
