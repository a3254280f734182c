#include "game/play/classic/TimeFormat.h"

#include <algorithm>
#include <initializer_list>

namespace game {
namespace {

std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// The fields joined by ':'.
std::string Join(std::initializer_list<int> fields) {
  std::string out;
  for (int f : fields) {
    if (!out.empty()) out += ':';
    out += TwoDigits(f);
  }
  return out;
}

}  // namespace

// A countdown that overshoots its end shows zeros rather than minus signs.
std::string TimeFormat::FormatMinuteBase(int totalSeconds) {
  const int s = std::max(totalSeconds, 0);
  return Join({s / 60, s % 60});
}

std::string TimeFormat::FormatHourBase(int totalSeconds) {
  const int s = std::max(totalSeconds, 0);
  return Join({s / 3600, s / 60 % 60, s % 60});
}

std::string TimeFormat::FormatDayBase(int totalSeconds) {
  const int s = std::max(totalSeconds, 0);
  return Join({s / 86400, s / 3600 % 24, s / 60 % 60, s % 60});
}

}  // namespace game
