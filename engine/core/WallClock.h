// "Now" in local time. By default the system clock; tests and --now pin a start moment, after which
// the clock follows the frame loop's unscaled time, so a run is reproducible.
#pragma once

#include "engine/core/DateTime.h"

namespace engine {

class WallClock {
 public:
  static DateTime Now();
  /// From now on Now() is `start` plus the unscaled time advanced since.
  static void Pin(DateTime start);
  /// Back to the system's local time.
  static void UseSystem();
  static bool IsPinned();
  /// Called by the frame loop with each frame's unscaled seconds.
  static void Advance(double unscaledSeconds);
};

}  // namespace engine
