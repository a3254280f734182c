/*
 * Checks the engine's core helpers by value: calendar dates, a wall clock that can be pinned,
 * seeded random ranges, event subscriptions and captured log lines. The clock and the random
 * generator are reached through static calls, so tests in one process share their state; the
 * random test seeds before it draws, and the clock test lets go of its pin at the end. The event
 * tests build their own Event and mostly probe lifetimes, with the subscriber, the event or a
 * handler going away first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

using namespace engine;

namespace {

TEST(DateTimeTest, CivilFieldsRoundTripAcrossLeapYearsAndCenturies) {
  struct Case {
    int y, mo, d, h, mi, s, dayOfYear;
  };
  // The leap rule shows in the day of the year: 29 February 2024 is 31 + 29 = 60 and 1 March 2000
  // is 31 + 29 + 1 = 61, but 1 March 1900 is 31 + 28 + 1 = 60, because 1900 is not a leap year.
  for (const Case c : {Case{1, 1, 1, 0, 0, 0, 1}, Case{2024, 2, 29, 23, 59, 59, 60}, Case{2023, 12, 31, 12, 0, 0, 365},
                       Case{2000, 3, 1, 6, 30, 0, 61}, Case{1900, 3, 1, 0, 0, 0, 60}, Case{9999, 12, 31, 23, 59, 59, 365}}) {
    auto t = DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
    ASSERT_TRUE(t) << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_EQ(t->Year(), c.y);
    EXPECT_EQ(t->Month(), c.mo);
    EXPECT_EQ(t->Day(), c.d);
    EXPECT_EQ(t->Hour(), c.h);
    EXPECT_EQ(t->Minute(), c.mi);
    EXPECT_EQ(t->Second(), c.s);
    EXPECT_EQ(t->DayOfYear(), c.dayOfYear);
  }
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24, 0, 0));
}

TEST(DateTimeTest, FormatAndExactParseAreInverse) {
  const DateTime t = *DateTime::FromParts(2024, 3, 4, 5, 6, 7);
  EXPECT_EQ(t.Format("yyyy/MM/dd HH:mm:ss"), "2024/03/04 05:06:07");
  EXPECT_EQ(t.Format("dd-MM-yyyy"), "04-03-2024");
  EXPECT_EQ(DateTime::ParseExact("2024/03/04 05:06:07", "yyyy/MM/dd HH:mm:ss"), t);
  EXPECT_FALSE(DateTime::ParseExact("2024/3/04 05:06:07", "yyyy/MM/dd HH:mm:ss")) << "two digits are required";
  EXPECT_FALSE(DateTime::ParseExact("2024/03/04 05:06:07 ", "yyyy/MM/dd HH:mm:ss")) << "the whole text must match";
  EXPECT_FALSE(DateTime::ParseExact("2024/02/30 00:00:00", "yyyy/MM/dd HH:mm:ss"));
  // 4 + 28 = 32, one past the 31 days of March, so the date rolls over to 1 April.
  EXPECT_EQ(t.AddDays(28).Format("yyyy/MM/dd"), "2024/04/01");
  EXPECT_EQ(t.AddSeconds(-7).SecondsSince(t), -7);
}

TEST(WallClockTest, APinnedClockFollowsTheFramesInWholeSeconds) {
  const DateTime start = *DateTime::FromParts(2026, 1, 31, 23, 59, 59);
  WallClock::Pin(start);
  EXPECT_EQ(WallClock::Now(), start);
  WallClock::Advance(0.6);
  EXPECT_EQ(WallClock::Now(), start);
  // The fractions add up to 1.2 seconds, so one whole second is carried, and it crosses the
  // minute, the day and the month at once.
  WallClock::Advance(0.6);
  EXPECT_EQ(WallClock::Now().Format("yyyy/MM/dd HH:mm:ss"), "2026/02/01 00:00:00");
  WallClock::UseSystem();
  EXPECT_FALSE(WallClock::IsPinned());
}

TEST(RandomTest, IntegerRangeExcludesItsUpperBoundAndSeedsRepeat) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(3, 7));
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  // An empty or reversed range yields its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  Random::Seed(42);
  const int a = Random::Range(0, 1000000);
  const float f = Random::Range(0.0f, 1.0f);
  Random::Seed(42);
  // Equal results need the same seed and the same order of draws, integer first and then float.
  EXPECT_EQ(Random::Range(0, 1000000), a);
  EXPECT_EQ(Random::Range(0.0f, 1.0f), f);
  for (int i = 0; i < 1000; ++i) {
    const float v = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 3.0f);
  }
}

TEST(EventTest, SubscriptionsEndWithTheirSubscriber) {
  Event<int> event;
  int sum = 0;
  {
    Subscription a = event.Subscribe([&](int v) { sum += v; });
    event.Emit(2);
    EXPECT_EQ(event.SubscriberCount(), 1u);
  }
  event.Emit(5);
  EXPECT_EQ(sum, 2);
  EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(EventTest, AHandlerMayUnsubscribeAnotherDuringEmit) {
  Event<> event;
  std::vector<int> calls;
  Subscription second;
  // The handler captures second by reference because it is assigned only after this subscription;
  // the handler then cancels it before its turn comes.
  Subscription first = event.Subscribe([&] {
    calls.push_back(1);
    second.Cancel();
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  event.Emit();
  EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(EventTest, ASubscriptionOutlivingItsEventIsHarmless) {
  Subscription s;
  {
    Event<> event;
    s = event.Subscribe([] {});
  }
  s.Cancel();
  SUCCEED();
}

TEST(EventTest, AHandlerMayDestroyTheEventItIsCalledFrom) {
  auto event = std::make_unique<Event<>>();
  int calls = 0;
  Subscription first = event->Subscribe([&] {
    ++calls;
    event.reset();  // the owner goes away in the middle of the emit
  });
  Subscription second = event->Subscribe([&] { ++calls; });
  event->Emit();
  EXPECT_EQ(calls, 1) << "handlers after the one that destroyed the event are not called";
}

TEST(LogTest, CaptureSeesLinesWrittenWhileItLives) {
  Log::Info("before");
  LogCapture capture;
  Log::Debug("fame 10");
  Log::Error("broken");
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"fame 10", "broken"}));
  EXPECT_EQ(capture.Count("fame"), 1u);
  EXPECT_FALSE(capture.Contains("before"));
}

}  // namespace
