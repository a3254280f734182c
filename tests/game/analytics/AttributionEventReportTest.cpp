/*
 * Checks how level milestones turn the player's level and ad totals into attribution tokens and
 * analytics events. Each test adds to the two totals with Played, calls MilestoneCheck for a
 * level, and reads from the recording which tokens were sent and which events were logged. The
 * totals and the marks of tokens already sent persist between checks, so the order of Played and
 * MilestoneCheck calls matters within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/analytics/AttributionEventReport.h"
#include "game/state/GameCommon.h"
#include "tests/game/analytics/RecordingServices.h"

using game::AttributionEventReport;
using game::GameCommon;

namespace {

class AttributionTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Store::UseInMemory(); }

  // Adds to the running totals rather than setting them, so two calls without a milestone between
  // them accumulate.
  static void Played(int levels, int ads) {
    GameCommon::AddTotalLevelPass(levels);
    GameCommon::AddTotalAdsCount(ads);
  }

  RecordingServices services;
};

// One milestone check: the totals before it, and the complete lists of tokens and events expected
// after it.
struct ThresholdCase {
  int level;
  int levels;
  int ads;
  std::vector<std::string> tracked;
  std::vector<RecordedEvent> events;
};

TEST_F(AttributionTest, MilestoneNeedsBothCountersAndResetsThem) {
  // A milestone passes only when both totals reach its needs. At 15, 12 levels with 1 ad lacks ads
  // and 9 levels with 2 ads lacks levels; at 30, 10 levels with 2 ads passes and sends the token.
  // A shortfall logs MaybeCheat with the reason ahead of the "no" status.
  const std::vector<ThresholdCase> cases = {
      {15, 12, 1, {}, {{"MaybeCheat", {{"levelcomplete15", "adsnotenough"}}}, {"AttriboStatus", {{"levelcomplete15", "no"}}}}},
      {15, 9, 2, {}, {{"MaybeCheat", {{"levelcomplete15", "levelsnotenough"}}}, {"AttriboStatus", {{"levelcomplete15", "no"}}}}},
      {60, 19, 4, {}, {{"MaybeCheat", {{"levelcomplete60", "bothnotenough"}}}, {"AttriboStatus", {{"levelcomplete60", "no"}}}}},
      {30, 10, 2, {settings::kAttributionToken30}, {{"AttriboStatus", {{"levelcomplete30", "yes"}}}}},
      {150, 50, 10, {settings::kAttributionToken150}, {{"AttriboStatus", {{"levelcomplete150", "yes"}}}}},
      {250, 60, 9, {}, {{"MaybeCheat", {{"levelcomplete250", "adsnotenough"}}}, {"AttriboStatus", {{"levelcomplete250", "no"}}}}},
      {500, 150, 30, {settings::kAttributionToken500}, {{"AttriboStatus", {{"levelcomplete500", "yes"}}}}},
      {750, 149, 30, {}, {{"MaybeCheat", {{"levelcomplete750", "levelsnotenough"}}}, {"AttriboStatus", {{"levelcomplete750", "no"}}}}},
  };
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(c.level);
    // A fresh store for each case keeps totals and sent marks of the case before from counting.
    engine::Store::UseInMemory();
    services.recording->tracked.clear();
    services.events().clear();
    Played(c.levels, c.ads);
    AttributionEventReport::MilestoneCheck(c.level);
    EXPECT_EQ(services.recording->tracked, c.tracked);
    EXPECT_EQ(services.events(), c.events);
    // Both totals return to zero whether the milestone was met or not.
    EXPECT_EQ(GameCommon::totalLevelPass(), 0);
    EXPECT_EQ(GameCommon::totalAdsCount(), 0);
  }
}

// Without the reset at 15 the totals at 30 would be 21 levels and 3 ads, enough to pass. With it
// only 9 levels count, so nothing is sent until 10 levels and 2 ads are gathered afresh.
TEST_F(AttributionTest, AShortfallAtFifteenMakesThirtyCountFromZero) {
  Played(12, 1);
  AttributionEventReport::MilestoneCheck(15);
  Played(9, 2);
  AttributionEventReport::MilestoneCheck(30);
  EXPECT_TRUE(services.recording->tracked.empty());
  Played(10, 2);
  AttributionEventReport::MilestoneCheck(30);
  EXPECT_EQ(services.recording->tracked, std::vector<std::string>{settings::kAttributionToken30});
}

TEST_F(AttributionTest, LevelsBetweenMilestonesLeaveTheCountersAlone) {
  Played(5, 1);
  // Neighbours of a milestone, such as 14 and 16, must match nothing: only the exact level
  // triggers a check and a reset.
  for (int level : {14, 16, 29, 31, 100}) AttributionEventReport::MilestoneCheck(level);
  EXPECT_EQ(GameCommon::totalLevelPass(), 5);
  EXPECT_EQ(GameCommon::totalAdsCount(), 1);
  EXPECT_TRUE(services.events().empty());
}

TEST_F(AttributionTest, AMilestoneIsSentOnceButReportedEachTime) {
  for (int pass = 0; pass < 2; ++pass) {
    // The totals have to be earned again for the second pass, because the first check zeroed them.
    Played(10, 2);
    AttributionEventReport::MilestoneCheck(15);
  }
  EXPECT_EQ(services.recording->tracked, std::vector<std::string>{settings::kAttributionToken15});
  const RecordedEvent yes{"AttriboStatus", {{"levelcomplete15", "yes"}}};
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{yes, yes}));
  EXPECT_TRUE(AttributionEventReport::IsHasReported(settings::kAttributionToken15));
  EXPECT_FALSE(AttributionEventReport::IsHasReported(settings::kAttributionToken30));
}

TEST_F(AttributionTest, EveryMilestoneHasItsOwnTokenThatNeverReachesTheLog) {
  engine::LogCapture log;
  for (const auto& m : AttributionEventReport::milestones) {
    Played(m.levelsNeeded, m.adsNeeded);
    AttributionEventReport::MilestoneCheck(m.level);
  }
  // A token is sent only once, so two milestones sharing one would leave fewer tokens than
  // milestones here.
  ASSERT_EQ(services.recording->tracked.size(), AttributionEventReport::milestones.size());
  // Shows that the capture really receives the milestone messages; otherwise the checks for absent
  // tokens would prove nothing.
  EXPECT_TRUE(log.Contains("report levelcomplete750"));
  for (const auto& m : AttributionEventReport::milestones) EXPECT_FALSE(log.Contains(m.token)) << m.name;
}

}  // namespace
