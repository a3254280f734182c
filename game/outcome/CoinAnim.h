// A single coin flying on a quadratic curve from p0 to p2, bulging towards (p0.x, p2.y); started by
// the screen it sits in. Near the end it leaves its arrival effect behind for 0.3 s.
#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class CoinAnim : public engine::Component {
 public:
  static constexpr float kSpeed = 1.5f;
  /// The curve's pull towards p1 (2 would be the plain Bézier).
  static constexpr float kPull = 1.8f;
  static constexpr float kEffectAt = 0.95f;
  static constexpr double kEffectSeconds = 0.3;

  /// World positions, canvas units.
  engine::Vec2 p0;
  engine::Vec2 p1;
  engine::Vec2 p2;
  /// Makes the arrival effect under a parent.
  std::function<engine::Node&(engine::Node& parent)> efx;
  float t = 0.0f;
  bool canMove = false;

  /// p1 := (p0.x, p2.y).
  void SetPath(engine::Vec2 from, engine::Vec2 to);
  void SetCanMove() { canMove = true; }
  void MoveNow() { canMove = true; }
  static engine::Vec2 BuzierCurve(engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2, float t);

 protected:
  void Update() override;

 private:
  bool effectMade_ = false;
};

}  // namespace game
