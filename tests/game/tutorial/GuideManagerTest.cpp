// The tutor of the classic level screen: which boosters each level shows, who follows the level track,
// the booster steps of both tracks and of the tutorial experiment's first presses, and what a step
// stops (the clock, the back key) while it runs.
#include <functional>
#include <string>

#include "game/play/LevelFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/experiments/GuideTest.h"
#include "game/i18n/LanguageService.h"
#include "game/play/classic/ExpertCaller.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/Tips.h"
#include "game/play/classic/deleteBtn.h"
#include "game/play/classic/resetBtn.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/tutorial/GuideManager.h"

using game::GameCommon;
using game::GameControl;
using game::GuideManager;
using game::MPlayerPrefs;
using game::PanelId;

namespace {

class GuideManagerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    game::LanguageService::ReadJsonFiles();
    GiveBank("Animal", 40);
    // Enough energy for a booster press to be paid for and not to open the shop. Tests that call
    // FreshStore and then press a booster have to give it again.
    GameCommon::SetEnergy(100);
  }

  /// Level `level` on "Animal" with the category picked in place of the roll, 0.05 s on: the tutor has
  /// set the buttons and started the step that is due.
  static GameControl& StartLevel(int level) {
    // The level is stored before the scene opens, because the visible buttons and the step that is
    // due both depend on it.
    GameCommon::SetLevel(level);
    Open("Game");
    game::PanelManager::single->CloseRollingPanel();
    Seconds(0.4);
    GameControl::single->InitTrivia("Animal");
    Frames(4);
    return *GameControl::single;
  }
  static GuideManager& Guide() { return *GuideManager::single; }
  // This overload hides the fixture's Shown(node), which the body needs, so the using-declaration
  // below brings it back. The order is trash, reset, expert, as in the tables: {true, false, true}
  // lacks only the reset button.
  static GuideManager::Boosters Shown() {
    return {Shown(Guide().trashBtn), Shown(Guide().resetBtn), Shown(Guide().expertBtn)};
  }
  using LevelFixture::Shown;
  /// A tap where nothing but the dimming is: the middle of the question card.
  static void TapAnywhere() {
    engine::Input::Tap({0.0f, 230.0f});
    Frames(1);
  }
  static bool BubbleShown() { return Shown(&Guide().guideTips->node()) && Shown(&Guide().guidemask->node()); }
  // std::stoi throws if the label does not begin with a number, so the clock must already be on
  // display.
  static int Clock(const GameControl& game) { return std::stoi(game.clockTime->text); }
};

TEST(GuideRulesTest, EachLevelShowsItsBoosters) {
  struct Row {
    int level;
    GuideManager::Boosters shown;
  };
  // The rows stand on both sides of each threshold: the expert arrives at 2, trash at 4 and reset
  // at 7. Zero and negative levels show all three.
  for (const Row& row : {Row{1, {false, false, false}}, Row{2, {false, false, true}}, Row{3, {false, false, true}},
                         Row{4, {true, false, true}}, Row{6, {true, false, true}}, Row{7, {true, true, true}},
                         Row{40, {true, true, true}}, Row{0, {true, true, true}}, Row{-3, {true, true, true}}}) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    EXPECT_EQ(GuideManager::VisibleAt(row.level), row.shown);
  }
}

TEST(GuideRulesTest, OnlyPlayersOutsideTheExperimentOrInGroupsZeroAndTwoFollowTheLevelTrack) {
  struct Row {
    int group;  // -1: no key
    bool levelTrack;
    bool onFirstPress;
  };
  // The two flags are opposites in every row: a player is taught either by level or at the first
  // press, and not both ways.
  for (const Row& row : {Row{-1, true, false}, Row{0, true, false}, Row{1, false, true}, Row{2, true, false},
                         Row{3, false, true}}) {
    SCOPED_TRACE("group " + std::to_string(row.group));
    // This test has no fixture to set up a store. A new one per row also keeps row -1 truly
    // without a group key.
    engine::Store::UseInMemory();
    if (row.group >= 0) MPlayerPrefs::SetInt(game::GuideTest::kKey, row.group);
    EXPECT_EQ(GuideManager::FollowsLevelTrack(), row.levelTrack);
    EXPECT_EQ(game::GuideTest::BoostersOnFirstPress(), row.onFirstPress);
  }
}

TEST_F(GuideManagerTest, TheLevelShowsItsBoostersAndTheTutorialExperimentShowsThemAll) {
  for (int group : {-1, 1}) {
    for (int level : {1, 3, 5, 7}) {
      SCOPED_TRACE("group " + std::to_string(group) + ", level " + std::to_string(level));
      FreshStore();
      if (group >= 0) MPlayerPrefs::SetInt(game::GuideTest::kKey, group);
      StartLevel(level);
      const GuideManager::Boosters all{true, true, true};
      // Group 1 is taught at the first press, so every booster has to be there to press from level
      // 1 on. Without a group the level decides.
      EXPECT_EQ(Shown(), group == 1 ? all : GuideManager::VisibleAt(level));
      EXPECT_FALSE(GameControl::single->others_isGuide);
    }
  }
}

TEST_F(GuideManagerTest, TheLevelTourStopsTheClockTheBackKeyAndFocusPausesUntilItsLastTap) {
  MPlayerPrefs::SetInt(GuideManager::kStepKey, GuideManager::kTourStep);
  GameControl& game = StartLevel(1);
  Seconds(1.0);
  ASSERT_TRUE(game.others_isGuide);
  ASSERT_TRUE(BubbleShown());
  // Together with the second before it, six seconds pass under the tour, and the label must still
  // read the full 30.
  Seconds(5.0);
  EXPECT_EQ(Clock(game), 30);
  engine::Input::PressBack();
  Frames(2);
  EXPECT_FALSE(IsOpen(PanelId::pausePanel));
  EXPECT_TRUE(game.others_isGuide) << "the back key is no tap";
  // Losing the focus while the tutor talks pauses nothing: the clock waits for the tutor alone.
  engine::Engine::SetFocused(false);
  Frames(1);
  EXPECT_FALSE(game.timePause());
  engine::Engine::SetFocused(true);
  Frames(1);
  // The flag is checked before each tap, so a tour that ends early fails at the tap where it
  // happened. The check after the loop proves that the fourth tap is the last.
  for (int tap = 0; tap < 4; ++tap) {
    EXPECT_TRUE(game.others_isGuide) << "tap " << tap;
    TapAnywhere();
    Seconds(0.3);
  }
  EXPECT_FALSE(game.others_isGuide);
  // Finishing the tour makes the expert step due, which the next test runs at level 2.
  EXPECT_EQ(GuideManager::GetStep(), GuideManager::kExpertStep);
  EXPECT_FALSE(game.isAnswered) << "the taps reached only the dimming";
  // Longer than one second, so the running clock must have dropped below 30 by at least one count.
  Seconds(2.5);
  EXPECT_LT(Clock(game), 30);
}

TEST_F(GuideManagerTest, EachBoosterStepRunsAtItsLevelAndEndsWhenTheBoosterIsUsed) {
  struct Row {
    const char* name;
    int step;
    int level;
    // The button and the check are functions because the `single` pointers must be read after the
    // level has opened. Plain references would be taken while the table is built, before
    // StartLevel runs.
    std::function<game::BoosterBtn&()> button;
    std::function<bool()> used;
  };
  const Row rows[] = {
      {"expert", GuideManager::kExpertStep, 2, [] () -> game::BoosterBtn& { return *game::ExpertCaller::single; },
       [] { return IsOpen(PanelId::expertPanel); }},
      {"remove two", GuideManager::kDeleteStep, 4, [] () -> game::BoosterBtn& { return *game::deleteBtn::single; },
       [] { return GameControl::single->wasRemove; }},
      {"change question", GuideManager::kResetStep, 7, [] () -> game::BoosterBtn& { return *game::resetBtn::single; },
       [] { return GameControl::single->wasChanged; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreshStore();
    GameCommon::SetEnergy(100);
    MPlayerPrefs::SetInt(GuideManager::kStepKey, row.step);
    // One level early nothing runs.
    StartLevel(row.level - 1);
    // The same wait as at the right level below, so the step's absence here is not just a matter
    // of looking too soon.
    Seconds(1.0);
    EXPECT_FALSE(GameControl::single->others_isGuide);
    EXPECT_EQ(GuideManager::GetStep(), row.step);

    GameControl& game = StartLevel(row.level);
    Seconds(1.0);
    ASSERT_TRUE(game.others_isGuide);
    game::BoosterBtn& button = row.button();
    // The step moves the button under the mask node, which lets it take a tap while the rest is
    // covered. Once the booster is used, the button must be back under buttonParent, as checked at
    // the end of the row.
    EXPECT_EQ(button.node().parent(), &Guide().guidemask->node()) << "lifted above the dimming";
    TapAnywhere();
    EXPECT_TRUE(game.others_isGuide) << "only the booster ends the step";
    TapAt(button.node());
    Frames(2);
    EXPECT_TRUE(row.used());
    EXPECT_FALSE(game.others_isGuide);
    // The steps are numbered in the order they are taught, so finishing one makes the next due.
    EXPECT_EQ(GuideManager::GetStep(), row.step + 1);
    EXPECT_EQ(button.node().parent(), Guide().buttonParent);
  }
}

TEST_F(GuideManagerTest, ABoosterStepShortOfEnergyEndsWhenTheShopOpensSoTheShopCanBeUsed) {
  MPlayerPrefs::SetInt(GuideManager::kStepKey, GuideManager::kDeleteStep);
  // Marks the first use as already spent, so this press needs energy, and with 0 in hand it leads
  // to the shop.
  MPlayerPrefs::SetInt(game::deleteBtn::kFirstUseKey, 1);
  GameCommon::SetEnergy(0);
  GameControl& game = StartLevel(4);
  Seconds(1.0);
  ASSERT_TRUE(game.others_isGuide);
  TapAt(game::deleteBtn::single->node());
  Frames(2);
  EXPECT_TRUE(IsOpen(PanelId::shopPanel));
  EXPECT_FALSE(game.others_isGuide);
  // The step counts as done although no options were removed. If it stayed active, its dimming
  // would lie over the shop.
  EXPECT_EQ(GuideManager::GetStep(), GuideManager::kResetStep);
  // Gives the mask time to go away before the check that it no longer covers anything.
  Seconds(0.5);
  EXPECT_FALSE(Shown(&Guide().guidemask->node()));
}

TEST_F(GuideManagerTest, InGroupOneTheFirstPressShowsTheStepAndTheNextTapUsesTheBooster) {
  MPlayerPrefs::SetInt(game::GuideTest::kKey, 1);
  GameControl& game = StartLevel(1);
  // The options must be up first: a press before that does not start the step, as the next test
  // shows.
  Seconds(kOptionsIn);
  game::deleteBtn& button = *game::deleteBtn::single;
  TapAt(button.node());
  Seconds(0.5);
  EXPECT_TRUE(game.others_isGuide);
  EXPECT_TRUE(BubbleShown());
  EXPECT_EQ(Guide().guideText->text, game::LanguageService::GetStringByKey("delete_guide"));
  EXPECT_FALSE(game.wasRemove) << "the options go only at the next tap";
  // The mark is written only when the booster is really used, so after the first tap the step has
  // been shown but not yet completed.
  EXPECT_FALSE(MPlayerPrefs::HasKey("DeleteBtn_Guide"));
  TapAt(button.node());
  Frames(1);
  EXPECT_TRUE(game.wasRemove);
  EXPECT_EQ(MPlayerPrefs::GetInt("DeleteBtn_Guide"), 1);
  Seconds(0.5);
  EXPECT_FALSE(game.others_isGuide);

  // The next question: the press acts at once.
  game.ReadQuestion();
  Seconds(kOptionsIn);
  // One tap now does what took two before, because "DeleteBtn_Guide" is set.
  TapAt(button.node());
  Frames(1);
  EXPECT_TRUE(game.wasRemove);
  EXPECT_FALSE(game.others_isGuide);
}

TEST_F(GuideManagerTest, AFirstPressBeforeTheOptionsAreUpDoesWhatItAlwaysDoesAndKeepsTheStep) {
  MPlayerPrefs::SetInt(game::GuideTest::kKey, 3);
  GameControl& game = StartLevel(1);
  // StartLevel returns only a few frames in, before the options are up. If the question had
  // already started, the first tap would show the step and the test would prove nothing.
  ASSERT_FALSE(game.isStart);
  TapAt(game::resetBtn::single->node());
  Seconds(0.5);
  EXPECT_FALSE(game.others_isGuide);
  EXPECT_FALSE(game.wasChanged);
  Seconds(kOptionsIn);
  TapAt(game::resetBtn::single->node());
  Seconds(0.5);
  EXPECT_TRUE(game.others_isGuide);
}

TEST_F(GuideManagerTest, TheReRollTourWaitsForARollThePlayerCanPayToReRoll) {
  // The free re-roll still needs the price in hand; short of it the roll's button opens the shop,
  // which the dimming would cover, so the roll stays usable and the tour stays due.
  for (int coins : {14, 15}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    FreshStore();
    MPlayerPrefs::SetInt(GuideManager::kRollStepKey, GuideManager::kRerollStep);
    GameCommon::SetCoin(coins);
    GameControl& game = StartLevel(1);
    // Called directly, because StartLevel has already closed the roll that would lead to it.
    Guide().RollingStep();
    Frames(2);
    EXPECT_EQ(game.others_isGuide, coins >= 15);
    // With 14 coins the flag is set and the tour holds back for this roll; with 15 it stays clear
    // and the tour runs.
    EXPECT_EQ(Guide().wasReroll, coins < 15);
    // The step is unchanged in both cases: at 14 the tour never began, and at 15 it has begun but
    // not finished.
    EXPECT_EQ(Guide().GetRollStep(), GuideManager::kRerollStep);
  }
}

}  // namespace
