// A keyframed curve, used as a custom easing. Between two keys the value follows the cubic Hermite
// spline of their values and tangents (Unity's model); before the first key and after the last it holds.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  /// Slopes (value per time) arriving at and leaving the key; 0 gives a flat, smooth key.
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// Keys in any order; they are sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  /// Straight segments through (time, value) points: each key's tangents are its segments' slopes.
  static AnimationCurve Linear(const std::vector<Vec2>& points);

  float Evaluate(float time) const;
  bool empty() const { return keys_.empty(); }
  /// Time of the last key (0 when empty).
  float duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  const std::vector<Keyframe>& keys() const { return keys_; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
