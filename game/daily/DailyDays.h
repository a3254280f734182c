// The day rule both sign-in rewards share: whether a new day has begun since the last sign-in and
// which cycle day and total the sign-in that would follow stores. Nothing is stored until Store.
#pragma once

#include <string>

namespace game {

class DailyDays {
 public:
  static constexpr const char* kSignDays = "Sign Days";
  static constexpr const char* kTotalSignDays = "Total_signdays";
  static constexpr const char* kDate = "Date";
  static constexpr int kCycle = 7;

  /// What a missed day does: the calendar only moves on, the box starts its count again.
  enum class MissedDay { KeepCycle, Restart };

  struct Check {
    bool newDay = false;
    /// Cycle index 0..6 of the sign-in that would follow.
    int n = 0;
    int total = 0;
  };

  /// The hours since the last sign-in plus that sign-in's hour of day: at 24 a new day has begun,
  /// at 48 a day was missed. A clock set back gives fewer hours, so no day passes.
  static Check isDayPass(MissedDay missed);
  /// Stores now as "Date" with the cycle day and total of `check`.
  static void Store(const Check& check);
};

}  // namespace game
