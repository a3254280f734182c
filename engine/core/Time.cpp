/*
 * Advances the shared frame clock: timeScale affects deltaTime and time, while the unscaled pair
 * and frameCount move on even at scale 0.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDt) {
  unscaledDeltaTime = unscaledDt;
  deltaTime = unscaledDt * timeScale;
  unscaledTime += unscaledDt;
  time += deltaTime;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = 0.0f;
  timeScale = 1.0f;
  time = unscaledTime = 0.0;
  frameCount = 0;
  fixedDeltaTime = 0.02f;
  fixedAccumulator = 0.0;
  targetFrameRate = 60;
  neverSleep = false;
}

}  // namespace engine
