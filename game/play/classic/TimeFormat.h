// Countdown texts: every field two digits, padded with a leading "0" below 10.
#pragma once

#include <string>

namespace game {

class TimeFormat {
 public:
  /// "mm:ss"; minutes are not wrapped at 60. Negative counts read as 0.
  static std::string FormatMinuteBase(int totalSeconds);
  /// "hh:mm:ss".
  static std::string FormatHourBase(int totalSeconds);
  /// "dd:hh:mm:ss".
  static std::string FormatDayBase(int totalSeconds);
};

}  // namespace game
