/*
 * Stores keyframes sorted by time and interpolates between neighbours with cubic Hermite weights.
 * The constructor does the sorting, which both the slopes in Linear and the binary search in
 * Evaluate depend on.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys with equal times keep the order they were given in.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(const std::vector<Vec2>& points) {
  std::vector<Keyframe> keys;
  keys.reserve(points.size());
  for (const Vec2& p : points) keys.push_back({p.x, p.y, 0.0f, 0.0f});
  // Built before the slopes are computed, because neighbours are known only once the keys are
  // sorted. Two points at the same time get slope 0 instead of a division by zero.
  AnimationCurve curve(std::move(keys));
  auto& k = curve.keys_;
  for (size_t i = 0; i + 1 < k.size(); ++i) {
    const float span = k[i + 1].time - k[i].time;
    const float slope = span > 0.0f ? (k[i + 1].value - k[i].value) / span : 0.0f;
    k[i].outTangent = slope;
    k[i + 1].inTangent = slope;
  }
  return curve;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key strictly after time. The two checks above ensure that it exists and has a
  // predecessor; among keys with equal times the last one starts the segment.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are per unit of time, so span scales them to the segment. Flat keys from 0 to 1 give
  // 0.15625 at s = 0.25.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
