// The offsets of a punch or a shake: a zigzag of points from zero back to zero, evenly spaced in
// time and joined by straight lines, added to the start value of the tweened property.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class OffsetTrack {
 public:
  /// DOTween-style punch: the first swing is `punch`, then swings alternate direction; the backward
  /// swings are cut to `elasticity` of the remaining strength, which decays linearly to zero.
  /// Swings: vibrato × duration (at least 2).
  static OffsetTrack Punch(Vec2 punch, float duration, int vibrato, float elasticity);
  /// DOTween-style shake: each swing goes roughly opposite the last (randomness in degrees of
  /// deviation, 0..180), scaled per axis by `strength`; with `fadeOut` the swings shrink to zero.
  /// Directions come from engine::Random.
  static OffsetTrack Shake(Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut);

  /// The offset at t in [0, 1]; zero at both ends.
  Vec2 Evaluate(float t) const;
  const std::vector<Vec2>& points() const { return points_; }

 private:
  explicit OffsetTrack(std::vector<Vec2> points) : points_(std::move(points)) {}
  std::vector<Vec2> points_;  // includes the leading and trailing zero
};

}  // namespace engine
