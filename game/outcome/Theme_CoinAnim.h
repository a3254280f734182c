// One flying coin or energy icon: it scatters from the screen centre into the next quadrant of a
// disc while spinning, then arcs into its target and sparkles there. Positions in the design are in
// world units of 100 canvas units (the 10.8-unit world view spans the 1080-unit canvas).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class coinefect;

class Theme_CoinAnim : public engine::Component {
 public:
  static constexpr float kWorldUnit = 100.0f;
  static constexpr float kScatterSeconds = 0.85f;
  static constexpr float kScatterLift = 5.0f;
  static constexpr float kFrameSeconds = 0.1f;
  /// World y above which the spin stops on its first frame.
  static constexpr float kSpinStopY = 4.0f;
  static constexpr float kVanishSeconds = 0.35f;

  /// Frames of the spinning sprite.
  std::vector<std::string> coinImgs;
  /// Where it flies to (the counter's icon).
  engine::Handle<engine::Node> target;
  /// The sparkle shown on arrival, a hidden child of the sprite.
  coinefect* effect = nullptr;
  /// Seconds of the collect flight.
  float delay = 1.0f;
  /// Four sign ranges (x from, x to, y from, y to) per quadrant: upper right, upper left, lower left,
  /// lower right.
  std::array<int, 16> rangeCon{0, 1, 0, 1, -1, 0, 0, 1, -1, 0, -1, 0, 0, 1, -1, 0};
  /// Scatter radius in world units (only x is used).
  static inline engine::Vec2 range{2.0f, 1.5f};
  /// Offset into rangeCon of the next sprite's quadrant, shared by every sprite of the class.
  static inline int quadrant = 0;

  /// Spins and flies to a random point of the next quadrant, then collects with a 5-unit dip.
  void Scatter();
  /// Arcs from where it is to a point `delta` world units below the target and rises into it.
  void CollecteParabola(float delta);

  /// The collect flight's waypoints (world positions, canvas units) from `from` to `to`.
  static std::vector<engine::Vec2> ParabolaPoints(engine::Vec2 from, engine::Vec2 to, float delta);

 protected:
  /// The quadrant counter of the sprite's own class.
  virtual int& QuadrantCounter() { return quadrant; }

 private:
  engine::Image* Sprite() const;
  engine::Sequence CoinRotate();
  void Arrive();
};

/// Makes one flying sprite under a parent; stands for the counters' sprite templates.
using CoinMaker = std::function<Theme_CoinAnim&(engine::Node& parent)>;

}  // namespace game
