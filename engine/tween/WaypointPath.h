// A path through waypoints, travelled at constant speed: t is the fraction of the path's length, so
// a waypoint is reached at its share of the whole distance, not at an even share per segment.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType {
  /// Straight segments; exact, the resolution is not needed.
  Linear,
  /// A Catmull-Rom spline through every waypoint, sampled `resolution` times per segment.
  CatmullRom,
};

class WaypointPath {
 public:
  /// `points` starts with the start position. Resolution is at least 1.
  WaypointPath(const std::vector<Vec2>& points, PathType type, int resolution);

  Vec2 Evaluate(float t) const;
  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }

 private:
  std::vector<Vec2> samples_;
  std::vector<float> lengths_;  // distance from the start to each sample
};

}  // namespace engine
