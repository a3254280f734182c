/*
 * Holds the easing formulas in a table indexed by Ease value and evaluates them through EaseValue.
 * The formulas expect t within [0, 1], which EaseValue ensures by clamping; the apply pointers
 * reached through EaseFunctions do not clamp.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = 1.57079632679489662f;

float Linear(float t, float) { return t; }
float InQuad(float t, float) { return t * t; }
float OutQuad(float t, float) { return t * (2.0f - t); }
float InCubic(float t, float) { return t * t * t; }
float OutCubic(float t, float) {
  const float u = t - 1.0f;
  return u * u * u + 1.0f;
}
float OutSine(float t, float) { return std::sin(t * kHalfPi); }
// Stays below 0 until t = s / (s + 1): with the default overshoot, t = 0.5 gives about -0.088.
float InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
// Equals 1 - InBack(1 - t), so it passes 1 and settles back: about 1.088 at t = 0.5.
float OutBack(float t, float s) {
  const float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}
float OutBounce(float t, float) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// EaseValue uses the enum value as the index, so a new Ease needs its row at the same position.
constexpr std::array<EaseFunction, 9> kEases{{
    {Ease::Linear, "Linear", Linear},
    {Ease::InQuad, "InQuad", InQuad},
    {Ease::OutQuad, "OutQuad", OutQuad},
    {Ease::InCubic, "InCubic", InCubic},
    {Ease::OutCubic, "OutCubic", OutCubic},
    {Ease::OutSine, "OutSine", OutSine},
    {Ease::InBack, "InBack", InBack},
    {Ease::OutBack, "OutBack", OutBack},
    {Ease::OutBounce, "OutBounce", OutBounce},
}};

}  // namespace

std::span<const EaseFunction> EaseFunctions() { return kEases; }

float EaseValue(Ease ease, float t, float overshoot) {
  t = std::clamp(t, 0.0f, 1.0f);
  // The ends are exact whatever rounding the formula does, so a finished tween lands on its target.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return kEases[static_cast<size_t>(ease)].apply(t, overshoot);
}

}  // namespace engine
