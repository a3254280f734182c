// The energy counter: stored at once, counted on the label, lifted only when asked, the classic clock.
#include <string>
#include <vector>

#include "CounterTestScene.h"
#include "game/play/LevelControl.h"

using namespace counter_test;
using game::GameCommon;

using EnergyTest = CounterScene;

TEST_F(EnergyTest, RewardIsStoredAtOnceAndCountedUp) {
  LoadCounters(0, 100, 0);
  EXPECT_EQ(energy->engText->text, "100");
  energy->AddEnergy(7, false);
  EXPECT_EQ(GameCommon::energy(), 107);
  // Steps of 0.7: truncated, and snapped to the end once within 1 of it.
  const std::vector<std::string> expected = {"100", "101", "102", "103", "104", "105", "107"};
  // The ten values are 100.7, 101.4, 102.1, 102.8, 103.5, 104.2, 104.9, 105.6, 106.3 and 107. Cut
  // to whole numbers, some repeat and Watch drops them; 106.3 is within 1 of the end and already
  // shows 107, so 106 does not appear.
  EXPECT_EQ(Watch(*energy->engText, kAllOver), expected);
  EXPECT_EQ(Clips("getcoin"), 10);
}

TEST_F(EnergyTest, SpendCountsDownAndStores) {
  LoadCounters(0, 100, 0);
  energy->SpendEnergy(30);
  EXPECT_EQ(GameCommon::energy(), 70);
  const std::vector<std::string> shown = Watch(*energy->engText, 1.0f);
  // The start value and ten steps of 3: 100, 97, 94, down to 70.
  ASSERT_EQ(shown.size(), 11u);
  EXPECT_EQ(shown[1], "97");
  EXPECT_EQ(shown.back(), "70");
}

TEST_F(EnergyTest, HideLiftsForTheAnimationOnly) {
  for (bool hide : {true, false}) {
    SCOPED_TRACE(hide);
    LoadCounters(0, 100, 0);
    energy->AddEnergy(10, hide);
    // Without the flag the counter stays on its normal layer while the sprites fly.
    EXPECT_TRUE(On(*energy, hide ? energy->highSorting : energy->normalSorting));
    Run(2.8f);
    EXPECT_TRUE(On(*energy, energy->normalSorting));
  }
}

TEST_F(EnergyTest, OnlyTheClassicClockIsHeld) {
  LoadCounters(0, 100, 0, {}, Level::Classic);
  level->isStart = true;
  energy->AddEnergy(10, false);
  EXPECT_TRUE(level->timePause());
  Run(2.8f);
  EXPECT_FALSE(level->timePause());

  LoadCounters(0, 100, 0, {}, Level::Alternate);
  level->isStart = true;
  energy->AddEnergy(10, false);
  // The level is started here too, yet energy leaves the alternate clock running, unlike a coin
  // reward.
  EXPECT_FALSE(level->timePause());
}
