// The coin counter: stored totals, the label count, layers, the level clock around a reward, the shop.
#include <string>
#include <vector>

#include "CounterTestScene.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/play/LevelControl.h"

using namespace counter_test;
using game::GameCommon;

namespace {

// Builds the label history of a change: the start value, then ten equal steps, so Steps(100, 150)
// is 100, 105, up to 150. The division is whole, so the difference must be a multiple of ten. A
// change of zero would give eleven equal entries, while Watch drops repeats; that case is written
// out by hand.
std::vector<std::string> Steps(int from, int to) {
  std::vector<std::string> shown{std::to_string(from)};
  const int step = (to - from) / 10;
  for (int i = 1; i <= 10; ++i) shown.push_back(std::to_string(from + step * i));
  return shown;
}

}  // namespace

using CoinTest = CounterScene;

TEST_F(CoinTest, RewardIsStoredAtOnceAndTheLabelCountsUpInTenSteps) {
  LoadCounters(100, 0, 0);
  EXPECT_EQ(coin->cointext->text, "100");
  coin->AddCoin_New(50, true);
  EXPECT_EQ(GameCommon::totalCoin(), 150);
  // Watch starts its list with the text already showing, so a size of one means the label has not
  // changed yet.
  EXPECT_EQ(Watch(*coin->cointext, 1.7f).size(), 1u) << "the count waits 1.75 s";
  EXPECT_EQ(Watch(*coin->cointext, kAllOver), Steps(100, 150));
  EXPECT_EQ(Clips("getcoin"), 10) << "ten coins land";
  EXPECT_EQ(Flyers(*coin).size(), 0u) << "landed coins are gone";
}

TEST_F(CoinTest, SecondRewardStopsTheFirstCountAndTheLabelEndsOnTheFinalTotal) {
  LoadCounters(100, 0, 0);
  coin->AddCoin_New(50, true);
  Run(0.05f);
  // Comes while the first count is still waiting, so the label still reads 100 and the second
  // count runs from there to 200.
  coin->AddCoin_New(50, true);
  EXPECT_EQ(GameCommon::totalCoin(), 200);
  EXPECT_EQ(Flyers(*coin).size(), 20u) << "both bursts fly";
  const std::vector<std::string> shown = Watch(*coin->cointext, kAllOver);
  // Only the second count (100 to 200 in steps of 10) ever shows: the first stopped at its first step.
  EXPECT_EQ(shown, Steps(100, 200));
  // Replacing the count does not cancel the first burst: all twenty coins land with their clip.
  EXPECT_EQ(Clips("getcoin"), 20);
}

TEST_F(CoinTest, SpendingDuringARewardCountsFromWhatIsShownToTheNewTotal) {
  LoadCounters(100, 0, 0);
  coin->AddCoin_New(50, true);
  Run(0.5f);
  // The reward has stored 150 but the label still shows 100. Spending 20 stores 130, and the label
  // goes up from 100 in steps of 3 without passing through 150.
  coin->SpendCoin(20);
  EXPECT_EQ(GameCommon::totalCoin(), 130);
  EXPECT_EQ(Watch(*coin->cointext, kAllOver), Steps(100, 130));
}

struct SpendCase {
  int start;
  int coast;
  // An empty list means the steps are not compared, just the final text.
  std::vector<std::string> shown;
};

TEST_F(CoinTest, SpendCountsDownWithoutTestingTheBalance) {
  const std::vector<SpendCase> cases = {
      {100, 30, Steps(100, 70)},
      {100, 0, {"100"}},
      // Callers test the balance; the counter stores what it is told.
      {10, 25, {}},
  };
  for (const SpendCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " - " + std::to_string(c.coast));
    // Each case loads the scene anew, which also replaces the counter pointers, so none may be
    // kept from the case before.
    LoadCounters(c.start, 0, 0);
    coin->SpendCoin(c.coast);
    EXPECT_EQ(GameCommon::totalCoin(), c.start - c.coast);
    const std::vector<std::string> shown = Watch(*coin->cointext, 1.0f);
    // From 10 to -15 the difference is -25; Steps would go down by 2 and end on -10, so it cannot
    // describe this history.
    if (!c.shown.empty()) {
      EXPECT_EQ(shown, c.shown);
    }
    EXPECT_EQ(coin->cointext->text, std::to_string(c.start - c.coast));
  }
}

TEST_F(CoinTest, TheLabelShowsTheStoredTotalWhenTheCounterIsShown) {
  LoadCounters(100, 0, 0);
  GameCommon::SetCoin(345);
  // Switching the counter off and on makes it read the store again; UpdateCoin below does the same
  // without hiding it.
  coin->node().SetActive(false);
  coin->node().SetActive(true);
  EXPECT_EQ(coin->cointext->text, "345");
  GameCommon::SetCoin(12);
  coin->UpdateCoin();
  EXPECT_EQ(coin->cointext->text, "12");
}

struct LayerCase {
  const char* name;
  bool normalSort;
  bool rollShowing;
  // True where the counter is expected back on its normal layer once the animation is over.
  bool backToNormal;
};

TEST_F(CoinTest, RewardLiftsTheCounterAndPutsItBackOnlyWhenAskedAndNoRollShows) {
  const std::vector<LayerCase> cases = {
      {"normal sort", true, false, true},
      {"kept high", false, false, false},
      {"roll showing", true, true, false},
  };
  for (const LayerCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadCounters(100, 0, 0, {PanelId::rollingPanel});
    if (c.rollShowing) manager->OpenRollingPanel();
    Run(0.5f);
    engine::LogCapture log;
    coin->AddCoin_New(10, c.normalSort);
    EXPECT_TRUE(log.Contains("Where"));
    // The two runs bracket the moment of return: still lifted after 2.7 s, and at 2.8 s back on
    // the normal layer if the reward asked for it and no roll is open.
    Run(2.7f);
    EXPECT_TRUE(On(*coin, coin->highSorting));
    Run(0.1f);
    EXPECT_TRUE(On(*coin, c.backToNormal ? coin->normalSorting : coin->highSorting));
  }
}

TEST_F(CoinTest, LayersMoveTheCounterAndHideLogs) {
  LoadCounters(100, 0, 0);
  engine::LogCapture log;
  // A layer is a parent node: setting one moves the counter under it, and On compares the parent.
  coin->SetHideSorting();
  EXPECT_TRUE(On(*coin, coin->hideSorting));
  EXPECT_TRUE(log.Contains("Hide"));
  coin->SetNormalSorting();
  EXPECT_TRUE(On(*coin, coin->normalSorting));
}

struct PauseCase {
  const char* name;
  Level level;
  // An open shop is expected to keep the clock held after the reward's own hold has run out.
  bool shopShowing;
};

TEST_F(CoinTest, RewardHoldsARunningLevelsClockFor275SecondsButNotPastAnOpenShop) {
  const std::vector<PauseCase> cases = {
      {"classic", Level::Classic, false},
      {"classic, shop open", Level::Classic, true},
      {"alternate", Level::Alternate, false},
      {"alternate, shop open", Level::Alternate, true},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(c.name);
    LoadCounters(100, 0, 0, {PanelId::shopPanel}, c.level);
    // Set by hand because a reward holds the clock of a started level; the next test covers one
    // that has not started.
    level->isStart = true;
    coin->AddCoin_New(20, true);
    EXPECT_TRUE(level->timePause());
    // Opened after the reward has taken its hold, so the shop is showing when the hold would end
    // at 2.75 s.
    if (c.shopShowing) manager->OpenShopPanel();
    Run(2.7f);
    EXPECT_TRUE(level->timePause());
    Run(0.1f);
    EXPECT_EQ(level->timePause(), c.shopShowing);
  }
}

TEST_F(CoinTest, ALevelThatIsNotRunningKeepsItsClockAlone) {
  LoadCounters(100, 0, 0, {}, Level::Classic);
  level->isStart = false;
  coin->AddCoin_New(20, true);
  EXPECT_FALSE(level->timePause());
}

TEST_F(CoinTest, TheCoinAndEnergyPlusButtonsClickAndOpenTheShop) {
  for (const bool ofEnergy : {false, true}) {
    SCOPED_TRACE(ofEnergy ? "energy" : "coins");
    LoadCounters(100, 100, 0, {PanelId::shopPanel});
    engine::Node* plus = (ofEnergy ? energy->node() : coin->node()).Find("Plus");
    ASSERT_NE(plus, nullptr);
    // Discards the clicks counted so far, so that the check below sees the one from this tap.
    TakeClicks();
    Tap(*plus);
    EXPECT_EQ(Active(), &P(PanelId::shopPanel));
    EXPECT_EQ(TakeClicks(), 1);
  }
}

TEST_F(CoinTest, StoredTotalsSurviveTheSceneClosingMidAnimation) {
  LoadCounters(100, 50, 40);
  coin->AddCoin_New(25, true);
  energy->AddEnergy(10, true);
  // Three animations are now under way, while the stores already hold 100 + 25, 50 + 10 and 40 +
  // 30.
  fame->GetFame(30, {0.0f, 0.0f});
  Run(0.3f);
  engine::SceneManager::Register("Elsewhere", [](engine::Scene&) {});
  engine::SceneManager::LoadScene("Elsewhere");
  Run(0.5f);
  EXPECT_EQ(game::CoinPanel::single, nullptr);
  EXPECT_EQ(GameCommon::totalCoin(), 125);
  EXPECT_EQ(GameCommon::energy(), 60);
  EXPECT_EQ(GameCommon::fame(), 70);
  // Runs on past the time when the counts would have ended, so that work left over from the closed
  // scene would show itself here.
  Run(kAllOver);
}

struct WideCase {
  const char* name;
  Level level;
  std::vector<game::PanelId> dialogs;
  // When false, coin and fame keep the places LoadCounters gave them, -250 and 290; energy moves
  // in each of the cases.
  bool coinAndFameMove;
};

TEST_F(CoinTest, WideCanvasesSpreadTheCountersExceptWhereTheDesignPlaceStays) {
  const std::vector<WideCase> cases = {
      {"start screen", Level::None, {}, true},
      {"alternate level", Level::Alternate, {}, false},
      {"daily panel", Level::None, {PanelId::dailyPanel}, false},
  };
  const float width = 1400.0f;
  for (const WideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to be set before the load, since the places are checked right after it without a frame
    // in between. At 1400 they are 28 for energy, -322 for coins and 378 for fame.
    game::CanvasScale::canvasWidth = width;
    LoadCounters(0, 0, 0, c.dialogs, c.level);
    EXPECT_FLOAT_EQ(energy->node().rect().anchoredPosition.x, 0.02f * width);
    EXPECT_FLOAT_EQ(coin->node().rect().anchoredPosition.x, c.coinAndFameMove ? -0.23f * width : -250.0f);
    EXPECT_FLOAT_EQ(fame->node().rect().anchoredPosition.x, c.coinAndFameMove ? 0.27f * width : 290.0f);
  }
  game::CanvasScale::canvasWidth = 1100.0f;
  LoadCounters(0, 0, 0);
  EXPECT_FLOAT_EQ(coin->node().rect().anchoredPosition.x, -250.0f) << "within 5 % of the design width";
}
