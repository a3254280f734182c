/*
 * Turns waypoints into a polyline and a table of running distances once, in the constructor, so
 * that Evaluate only searches and interpolates. `samples_` and `lengths_` run in parallel, one
 * distance per sample.
 */
#include "engine/tween/WaypointPath.h"

#include <algorithm>

namespace engine {
namespace {

// Passes through p1 at s = 0 and p2 at s = 1; p0 and p3 only shape the tangents.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float s) {
  const float s2 = s * s, s3 = s2 * s;
  return (p1 * 2.0f + (p2 - p0) * s + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * s2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * s3) *
         0.5f;
}

std::vector<Vec2> Sample(const std::vector<Vec2>& p, PathType type, int resolution) {
  if (type == PathType::Linear || p.size() < 2) return p;
  std::vector<Vec2> out{p.front()};
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    // The ends are mirrored so the spline starts and ends on its first and last point.
    const Vec2 before = i > 0 ? p[i - 1] : p[i] * 2.0f - p[i + 1];
    const Vec2 after = i + 2 < p.size() ? p[i + 2] : p[i + 1] * 2.0f - p[i];
    // Starts at 1 because the segment's first point is already in `out`. Three points at
    // resolution 10 give 21 samples.
    for (int k = 1; k <= resolution; ++k) {
      out.push_back(CatmullRom(before, p[i], p[i + 1], after, static_cast<float>(k) / static_cast<float>(resolution)));
    }
  }
  return out;
}

}  // namespace

WaypointPath::WaypointPath(const std::vector<Vec2>& points, PathType type, int resolution)
    : samples_(Sample(points, type, std::max(1, resolution))) {
  float total = 0.0f;
  for (size_t i = 0; i < samples_.size(); ++i) {
    if (i > 0) total += (samples_[i] - samples_[i - 1]).Length();
    lengths_.push_back(total);
  }
}

Vec2 WaypointPath::Evaluate(float t) const {
  if (samples_.empty()) return {};
  if (samples_.size() == 1 || length() <= 0.0f) return samples_.front();
  // Eased t past the ends (the Back curves) holds at the first or last point.
  const float d = std::clamp(t, 0.0f, 1.0f) * length();
  // Starting at index 1 keeps `i - 1` valid even for d = 0. With lengths 0, 30, 100 and t = 0.5, d
  // is 50, i is 2 and f is 20 / 70.
  const auto next = std::lower_bound(lengths_.begin() + 1, lengths_.end(), d);
  if (next == lengths_.end()) return samples_.back();
  const auto i = static_cast<size_t>(next - lengths_.begin());
  const float span = lengths_[i] - lengths_[i - 1];
  const float f = span > 0.0f ? (d - lengths_[i - 1]) / span : 1.0f;
  return Lerp(samples_[i - 1], samples_[i], f);
}

}  // namespace engine
