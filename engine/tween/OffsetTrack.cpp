/*
 * Builds the zigzag points of a punch or shake up front, then interpolates between them on demand.
 * Randomness is drawn only while a shake is built, so evaluating a track repeatedly gives the same
 * path.
 */
#include "engine/tween/OffsetTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The product is truncated: vibrato 10 over 0.25 seconds gives 2. The minimum of 2 leaves at least
// one point between the two zeros.
int SwingCount(float duration, int vibrato) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Only ever shortens v; the len test also keeps a zero vector out of the division.
Vec2 ClampLength(Vec2 v, float maxLength) {
  const float len = v.Length();
  return len > maxLength && len > 0.0f ? v * (maxLength / len) : v;
}

}  // namespace

// With length 100, 5 swings and elasticity 0.5, the offsets along the punch are 0, 100, -40, 60,
// -20, 0.
OffsetTrack OffsetTrack::Punch(Vec2 punch, float duration, int vibrato, float elasticity) {
  const int swings = SwingCount(duration, vibrato);
  float strength = punch.Length();
  const float decay = strength / static_cast<float>(swings);
  std::vector<Vec2> points{{0, 0}};
  for (int i = 0; i < swings - 1; ++i) {
    if (i == 0) {
      points.push_back(punch);
    } else if (i % 2 == 1) {
      points.push_back(ClampLength(punch, strength * elasticity) * -1.0f);
    } else {
      points.push_back(ClampLength(punch, strength));
    }
    strength -= decay;
  }
  points.push_back({0, 0});
  return OffsetTrack(std::move(points));
}

OffsetTrack OffsetTrack::Shake(Vec2 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  const int swings = SwingCount(duration, vibrato);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  float scale = 1.0f;
  const float decay = 1.0f / static_cast<float>(swings);
  float angle = Random::Range(0.0f, 360.0f);
  std::vector<Vec2> points{{0, 0}};
  for (int i = 0; i < swings - 1; ++i) {
    // Turns half round from the last direction, plus the deviation; a randomness of 0 gives exact
    // reversals. The angle may leave 0..360, which sine and cosine accept.
    if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
    const Vec2 direction{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    points.push_back(direction * strength * scale);
    if (fadeOut) scale -= decay;
  }
  points.push_back({0, 0});
  return OffsetTrack(std::move(points));
}

Vec2 OffsetTrack::Evaluate(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  const float segments = static_cast<float>(points_.size() - 1);
  const float pos = t * segments;
  // At t = 1 pos equals the segment count, so the index is held at the last segment and the
  // fraction becomes 1. With 6 points, t = 0.5 lies halfway between points 2 and 3.
  const auto i = std::min(static_cast<size_t>(pos), points_.size() - 2);
  return Lerp(points_[i], points_[i + 1], pos - static_cast<float>(i));
}

}  // namespace engine
