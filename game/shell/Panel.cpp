/*
 * Pops a node in and out by scaling it with two opposing tweens. Starting one kills the other,
 * while a repeated Open or Close during its own tween returns early and drops the new action.
 */
#include "game/shell/Panel.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace game {

void Panel::Open(float dt, std::function<void()> action) {
  minifyTween.Kill();
  if (largenTween.IsActive()) return;
  node().SetActive(true);
  if (dt <= 0.0f) {
    ShowAtFullSize();
    if (action) action();
    return;
  }
  node().rect().localScale = {0.0f, 0.0f};
  largenTween = engine::Tweens::Scale(node(), 1.0f, dt).Ease(engine::Ease::OutBack).OnComplete([action] {
    if (action) action();
  });
}

void Panel::Close(float dt, std::function<void()> action) {
  largenTween.Kill();
  if (minifyTween.IsActive()) return;
  // An inactive node is closed at once, without a tween.
  if (dt <= 0.0f || !node().activeInHierarchy()) {
    node().rect().localScale = {0.0f, 0.0f};
    FinishClose(action);
    return;
  }
  minifyTween = engine::Tweens::Scale(node(), 0.0f, dt).Ease(engine::Ease::InBack).OnComplete([this, action] {
    FinishClose(action);
  });
}

// The action runs last, when the node is already inactive and, if so set, handed to Destroy.
void Panel::FinishClose(const std::function<void()>& action) {
  node().SetActive(false);
  if (destroyAfterClose) engine::Node::Destroy(&node());
  if (action) action();
}

void Panel::Vanish() {
  largenTween.Kill();
  node().rect().localScale = {0.0f, 0.0f};
}

void Panel::ShowAtFullSize() {
  largenTween.Kill();
  node().rect().localScale = {1.0f, 1.0f};
}

// Grows from the current scale, which is 0 after Vanish, and does not activate the node.
void Panel::GrowBack(float delay, float dt) {
  minifyTween.Kill();
  largenTween.Kill();
  largenTween = engine::Tweens::Scale(node(), 1.0f, dt).Ease(engine::Ease::OutBack).Delay(delay);
}

}  // namespace game
