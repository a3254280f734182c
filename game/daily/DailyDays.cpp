/*
 * Works out the next sign-in from the saved values and the clock. isDayPass only reads, so it can
 * be asked repeatedly; Store makes its answer take hold.
 */
#include "game/daily/DailyDays.h"

#include "engine/core/Log.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"
#include "game/state/TolerantDate.h"

namespace game {
namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kNextDay = 24.0;
constexpr double kDayMissed = 48.0;

}  // namespace

DailyDays::Check DailyDays::isDayPass(MissedDay missed) {
  Check check;
  check.n = ReadInt(kSignDays, 0);
  // Without a saved total it is taken from the cycle: index 3 means four sign-ins. A first start
  // gives 0 and 1.
  check.total = MPlayerPrefs::HasKey(kTotalSignDays) ? MPlayerPrefs::GetInt(kTotalSignDays) : check.n + 1;
  const engine::DateTime now = TolerantDate::Now();
  const bool hasDate = MPlayerPrefs::HasKey(kDate);
  if (!hasDate) {
    check.n = 0;
    check.newDay = true;
  } else {
    const engine::DateTime last = TolerantDate::Parse(MPlayerPrefs::GetString(kDate));
    // After a sign-in at 20:00, midnight gives 4 + 20 = 24, a new day; the following midnight
    // gives 28 + 20 = 48, a missed one.
    const double hours = static_cast<double>(now.SecondsSince(last)) / kSecondsPerHour + last.Hour();
    if (hours >= kNextDay) {
      check.newDay = true;
      if (hours >= kDayMissed && missed == MissedDay::Restart) {
        check.n = 0;
        check.total = 1;
        engine::Log::Debug("未连续登录");
      } else {
        // Index 6 wraps to 0, while the total keeps growing.
        check.n = (check.n + 1) % kCycle;
        check.total += 1;
      }
    }
  }
  engine::Log::Debug(std::to_string(check.n) + (hasDate ? " #has# " : " #no# ") + TolerantDate::Write(now));
  return check;
}

void DailyDays::Store(const Check& check) {
  const std::string now = TolerantDate::Write(TolerantDate::Now());
  MPlayerPrefs::SetString(kDate, now);
  MPlayerPrefs::SetInt(kSignDays, check.n);
  MPlayerPrefs::SetInt(kTotalSignDays, check.total);
  engine::Log::Debug(std::to_string(check.n) + " " + now);
}

}  // namespace game
