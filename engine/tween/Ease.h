// The standard easing curves: pure functions of t on [0, 1] with f(0) = 0 and f(1) = 1.
#pragma once

#include <span>

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, OutSine, InBack, OutBack, OutBounce };

/// How far the Back curves pull past their ends.
inline constexpr float kDefaultOvershoot = 1.70158f;

struct EaseFunction {
  Ease ease;
  const char* name;
  /// `overshoot` is read by the Back curves only.
  float (*apply)(float t, float overshoot);
};

/// Every curve, one entry per Ease value, in enum order.
std::span<const EaseFunction> EaseFunctions();

/// The curve's value at t (clamped to [0, 1]).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
