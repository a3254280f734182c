/*
 * Moves a node along a curve that Start fixes and Update walks, ending with the node's
 * destruction.
 */
#include "game/shell/ArcMove.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"

namespace game {

engine::Vec2 ArcMove::Bezier(engine::Vec2 a, engine::Vec2 control, engine::Vec2 b, float t) {
  return engine::Lerp(engine::Lerp(a, control, t), engine::Lerp(control, b, t), t);
}

void ArcMove::Start() {
  const float h = node().Size().y;
  start = node().WorldPosition();
  scal = h > 0.0f ? size / h : 1.0f;
  // Start (0, 0) and end (100, 100) give (0, 100), and halfway the node is at (25, 75).
  p = {start.y < end.y ? start.x : end.x, std::max(start.y, end.y)};
  if (isbig) {
    engine::Node& n = node();
    engine::Tweens::Scale(n, scal, 0.5f).OnComplete([&n] { n.rect().localScale = {1.0f, 1.0f}; });
  }
}

void ArcMove::Update() {
  // Capped at 1 so that the last step lands exactly on `end`.
  time = std::min(time + 2.0f * speed * engine::Time::deltaTime, 1.0f);
  node().SetWorldPosition(Bezier(start, p, end, time));
  if (time >= 1.0f) engine::Node::Destroy(&node());
}

void ArcMove::OnDisable() { engine::Node::Destroy(&node()); }

}  // namespace game
