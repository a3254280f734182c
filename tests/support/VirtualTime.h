// Advancing virtual time in 1/60 s frames, for tests that drive real scenes.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace test_support {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

inline void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::Engine::Tick(kFrameSeconds);
}

/// Whole frames until `seconds` of virtual time have passed.
inline void RunFor(double seconds) {
  const double until = engine::Time::time + seconds;
  while (engine::Time::time < until - 1e-9) Frames(1);
}

}  // namespace test_support
