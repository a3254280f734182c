/*
 * Reads the system's local time or, once pinned, a start moment plus the seconds fed in through
 * Advance.
 */
#include "engine/core/WallClock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

bool pinned = false;
DateTime pinnedStart;
double advanced = 0.0;

DateTime SystemNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // A leap second (tm_sec 60) is held at 59, and parts that form no valid date give a default
  // DateTime.
  return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                             local.tm_sec < 60 ? local.tm_sec : 59)
      .value_or(DateTime());
}

}  // namespace

DateTime WallClock::Now() {
  if (!pinned) return SystemNow();
  // Whole seconds only: after 1.9 advanced seconds the clock shows start + 1.
  return pinnedStart.AddSeconds(static_cast<int64_t>(std::floor(advanced)));
}

void WallClock::Pin(DateTime start) {
  pinned = true;
  pinnedStart = start;
  advanced = 0.0;
}

void WallClock::UseSystem() {
  pinned = false;
  advanced = 0.0;
}

bool WallClock::IsPinned() { return pinned; }

void WallClock::Advance(double unscaledSeconds) {
  if (pinned) advanced += unscaledSeconds;
}

}  // namespace engine
