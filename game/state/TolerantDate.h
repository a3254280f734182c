// Reading and writing of stored dates. Every date key is read back through the tolerant parser,
// which accepts the fixed form and the day-first and month-first forms, slash or dash separated.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace game {

class TolerantDate {
 public:
  /// The fixed form every date is written in.
  static constexpr std::string_view kFixedForm = "yyyy/MM/dd HH:mm:ss";
  /// The form of the life and give-up clocks. The fixed form too: a month-first form would read back
  /// day-first whenever the day is 12 or less.
  static constexpr std::string_view kCultureForm = kFixedForm;

  /// The first of the six date-and-time forms that matches the whole text; DateTime::MinValue() if none.
  static engine::DateTime Parse(std::string_view text);
  /// The same for the six date-only forms.
  static engine::DateTime ParseShort(std::string_view text);

  /// Now at whole-second precision: the wall clock written in the fixed form and parsed back.
  static engine::DateTime Now();
  static std::string Write(engine::DateTime moment) { return moment.Format(kFixedForm); }
};

}  // namespace game
