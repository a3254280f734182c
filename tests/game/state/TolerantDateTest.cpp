/*
 * Fixes how stored date texts are read and written. GameCommon's two converters try a list of
 * forms, with or without a time, and fall back to the earliest moment; the last test checks that
 * TolerantDate's own output survives its parser.
 */
#include <gtest/gtest.h>

#include "game/state/GameCommon.h"
#include "game/state/TolerantDate.h"

using engine::DateTime;
using game::GameCommon;

namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *DateTime::FromParts(y, mo, d, h, mi, s); }

struct DateCase {
  const char* text;
  DateTime expected;
};

// The order of the forms decides ambiguous texts: 03/04/2024 is 3 April, never 4 March.
TEST(TolerantDate, ReadsEachOfTheSixFormsDayFirstBeforeMonthFirst) {
  const DateCase cases[] = {
      {"2024/04/03 10:20:30", At(2024, 4, 3, 10, 20, 30)},
      {"03/04/2024 10:00:00", At(2024, 4, 3, 10)},   // both numbers ≤ 12: day first
      {"04/25/2024 10:00:00", At(2024, 4, 25, 10)},  // 25 is no month, so month first
      {"2024-04-03 23:59:59", At(2024, 4, 3, 23, 59, 59)},
      {"03-04-2024 01:02:03", At(2024, 4, 3, 1, 2, 3)},
      {"12-31-2023 00:00:00", At(2023, 12, 31)},
  };
  for (const auto& c : cases) EXPECT_EQ(GameCommon::ConvertToDateTime(c.text), c.expected) << c.text;
}

TEST(TolerantDate, ShortFormsReadTheDateAtMidnight) {
  const DateCase cases[] = {
      {"2024/04/03", At(2024, 4, 3)}, {"03/04/2024", At(2024, 4, 3)}, {"04/25/2024", At(2024, 4, 25)},
      {"2024-04-03", At(2024, 4, 3)}, {"03-04-2024", At(2024, 4, 3)}, {"12-31-2023", At(2023, 12, 31)},
  };
  for (const auto& c : cases) EXPECT_EQ(GameCommon::ConvertToShortDateTime(c.text), c.expected) << c.text;
}

// Matching is strict: a missing time, a trailing space or single digits fail, and neither
// converter accepts the other's form.
TEST(TolerantDate, TextNoFormMatchesReadsAsTheEarliestMoment) {
  for (const char* text : {"", "garbage", "2024/13/01 00:00:00", "2024/02/30 00:00:00", "2024/04/03",
                           "2024/04/03 10:00", "2024/04/03 10:00:00 ", "31/31/2024 00:00:00", "3/4/2024 10:00:00"}) {
    EXPECT_EQ(GameCommon::ConvertToDateTime(text), DateTime::MinValue()) << '"' << text << '"';
  }
  EXPECT_EQ(GameCommon::ConvertToShortDateTime("2024/04/03 10:00:00"), DateTime::MinValue());
}

// Written month-first, 4 March would be 03/04/2024 and read back as 3 April. Both the culture form
// and Write must avoid that.
TEST(TolerantDate, EveryWrittenMomentReadsBackEqual) {
  // Days of 12 or less are where a month-first written form would come back day-first.
  for (const DateTime moment : {At(2024, 3, 4, 5, 6, 7), At(2024, 12, 1), At(2023, 1, 12, 23, 59, 59),
                                At(2024, 2, 29, 12)}) {
    EXPECT_EQ(game::TolerantDate::Parse(moment.Format(game::TolerantDate::kCultureForm)), moment);
    EXPECT_EQ(game::TolerantDate::Parse(game::TolerantDate::Write(moment)), moment);
  }
}

}  // namespace
