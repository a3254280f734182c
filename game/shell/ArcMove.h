// Flies its node along a quadratic curve from where it starts to `end` in 0.5 s ÷ speed, optionally
// growing on the way, and destroys the node on arrival or when it is hidden.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class ArcMove : public engine::Component {
 public:
  /// World positions; `start` is taken from the node when the flight starts.
  engine::Vec2 start;
  engine::Vec2 end;
  /// Height the node grows to when `isbig`.
  float size = 0.0f;
  /// size ÷ the node's height.
  float scal = 1.0f;
  bool isbig = false;
  /// Progress 0..1.
  float time = 0.0f;
  /// Control point: above the lower end, at the height of the higher one.
  engine::Vec2 p;
  float speed = 1.0f;

  /// The point of the curve at progress t.
  static engine::Vec2 Bezier(engine::Vec2 a, engine::Vec2 control, engine::Vec2 b, float t);

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
};

}  // namespace game
