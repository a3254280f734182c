// Frame time as the game sees it. Only the frame loop advances it; nothing reads the system clock.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  /// Scaled seconds of the current frame (unscaled × timeScale).
  static inline float deltaTime = 0.0f;
  static inline float unscaledDeltaTime = 0.0f;
  static inline float timeScale = 1.0f;
  /// Seconds since start; double so long sessions keep sub-frame precision.
  static inline double time = 0.0;
  static inline double unscaledTime = 0.0;
  static inline int64_t frameCount = 0;
  /// Length of one fixed step; FixedUpdate runs as many steps as the scaled time covers.
  static inline float fixedDeltaTime = 0.02f;
  /// Frames per second the desktop loop paces itself to; 0 or less paces it to 60.
  static inline int targetFrameRate = 60;
  /// True while the screen may not dim (a request to the platform; the desktop ignores it).
  static inline bool neverSleep = false;

  /// Starts a new frame of `unscaledDt` seconds.
  static void BeginFrame(float unscaledDt);
  static void Reset();

  /// Scaled time not yet consumed by fixed steps.
  static inline double fixedAccumulator = 0.0;
};

}  // namespace engine
