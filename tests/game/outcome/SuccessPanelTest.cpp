// The classic success panel on the real level screens: the multiplier draw, the level's coins and fame,
// the reward box and its three-box form.
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/outcome/PassBoxGroup.h"
#include "tests/game/outcome/SuccessTestScene.h"

using game::GameCommon;
using game::SuccessPanel;

// Checks the draw of the multiplier and then follows the reward through the panel: base sums from
// the level, a tap that draws, labels multiplied about two seconds later, and counters credited
// after the bar has moved. The draw is tested on a bare panel without a scene; the other tests
// load a level and pass it through the fixture. The drawn factor is kept in the panel's time
// field, which is 1 until a box is opened. Rolls are seeded just before the tap that uses them.
TEST(SuccessMultiplier, EachRollOfTheHundredDrawsItsShareOfTheChanceTable) {
  SuccessPanel panel;
  struct Case {
    int roll;
    int times;
  };
  // The rolls stand on both sides of each boundary, which gives shares of 50, 20, 15, 10 and 5 for
  // the multipliers 2 to 6. Roll 49 still gives 2, roll 50 gives 3.
  for (const Case& c : {Case{0, 2}, Case{49, 2}, Case{50, 3}, Case{69, 3}, Case{70, 4}, Case{84, 4}, Case{85, 5},
                        Case{94, 5}, Case{95, 6}, Case{99, 6}}) {
    EXPECT_EQ(panel.TimesOfRoll(c.roll), c.times) << "roll " << c.roll;
  }
  int total = 0;
  for (int chance : SuccessPanel::chance()) total += chance;
  EXPECT_EQ(total, 100) << "every roll must land on a multiplier";
}

class SuccessPanelTest : public SuccessFixture {};

TEST_F(SuccessPanelTest, TheLevelPaysTenCoinsAndHalfTheSecondsLeftBeforeTheMultiplier) {
  struct Case {
    int restTime;
    const char* fame;
  };
  OpenLevel();
  // The half is rounded down: 45 / 2 gives 22 and 41 / 2 gives 20. The coins stay at 10 over
  // repeated calls, so a call replaces the sums and does not add to them.
  for (const Case& c : {Case{0, "X 0"}, Case{45, "X 22"}, Case{41, "X 20"}}) {
    panel().SetPassReward(c.restTime);
    EXPECT_EQ(panel().cointext->text, "X 10") << c.restTime;
    EXPECT_EQ(panel().fameText->text, c.fame) << c.restTime;
    EXPECT_EQ(panel().time, 1);
  }
}

TEST_F(SuccessPanelTest, TheLabelsShowTheMultipliedSumsTwoSecondsAfterTheTapBeforeTheCountersMove) {
  OpenLevel();
  // The fixture resets the coins but not the fame, and the check below needs the exact sum.
  GameCommon::SetFame(0);
  Pass(3, 40);
  ASSERT_TRUE(Shown(&panel().box->canvasGroup->node())) << "the box is up once the entrance is over";
  // Roll 97 draws 6, so 10 coins become 60 and the 20 fame for 40 seconds left become 120.
  NextRollIs(97);
  TapBox(*panel().box);
  ASSERT_TRUE(panel().isopen);
  EXPECT_EQ(panel().time, 6);
  EXPECT_EQ(panel().box->timesText->text, "X6");
  Seconds(1.9);
  EXPECT_EQ(panel().cointext->text, "X 10") << "not multiplied before 2 s";
  Seconds(0.2);
  EXPECT_EQ(panel().cointext->text, "X 60");
  EXPECT_EQ(panel().fameText->text, "X 120");
  EXPECT_EQ(GameCommon::totalCoin(), 0) << "the counters move only after the bar";
  EXPECT_EQ(GameCommon::fame(), 0);
  // Takes the clock to kToCredit counted from the tap, as 2.1 s have already passed.
  Seconds(kToCredit - 2.1);
  EXPECT_EQ(GameCommon::totalCoin(), 60);
  EXPECT_EQ(GameCommon::fame(), 120);
  Seconds(4.0);
  EXPECT_EQ(game::FamePanel::single->node().parent(), game::FamePanel::single->highSorting)
      << "the fame counter stays over the panel after its icons have landed";
}

TEST_F(SuccessPanelTest, ASecondTapOnTheOpenedBoxNeitherRedrawsNorMultipliesAgain) {
  OpenLevel();
  Pass(4, 20);
  NextRollIs(60);
  TapBox(*panel().box);
  ASSERT_EQ(panel().time, 3);
  // Seeds a different result on purpose: a redraw would show up as 6 instead of 3.
  NextRollIs(99);
  TapBox(*panel().box);
  EXPECT_EQ(panel().time, 3);
  // By now the labels are multiplied, so a tap that multiplied again would turn X 30 into X 90.
  Seconds(2.2);
  TapBox(*panel().box);
  EXPECT_EQ(panel().cointext->text, "X 30");
  EXPECT_EQ(panel().fameText->text, "X 30");
  Seconds(kToCredit);
  EXPECT_EQ(GameCommon::totalCoin(), 30);
}

TEST_F(SuccessPanelTest, TheBoxWobblesUntilTappedAndClosesHiddenThreeSecondsAfterOpening) {
  OpenLevel();
  Pass(5, 10);
  game::PassBox& box = *panel().box;
  // Gives the wobble time to turn the box away from zero, so that the reset of the angle after the
  // tap can be seen.
  Seconds(0.2);
  EXPECT_TRUE(panel().tweenBox.IsActive());
  EXPECT_NE(box.box->rect().localRotation, 0.0f);
  TapBox(box);
  EXPECT_FALSE(panel().tweenBox.IsActive());
  EXPECT_FLOAT_EQ(box.box->rect().localRotation, 0.0f);
  Seconds(0.8);
  EXPECT_FLOAT_EQ(box.hat->rect().anchoredPosition.y, game::PassBox::kHatOpenY);
  EXPECT_FLOAT_EQ(box.card->rect().localScale.x, 1.0f) << "the multiplier card is out";
  // 3.1 s after the tap the box is hidden and its hat and card are back in their closed places,
  // ready for the next pass.
  Seconds(2.3);
  EXPECT_FALSE(Shown(&box.canvasGroup->node()));
  EXPECT_FLOAT_EQ(box.card->rect().localScale.x, 0.0f);
  EXPECT_EQ(box.hat->rect().anchoredPosition, game::PassBox::kHatClosed);
}

TEST_F(SuccessPanelTest, TheTapHintShowsOnlyRightAfterTheFirstLevel) {
  OpenLevel();
  // Level 1 comes first, so the later rounds also show that a hint once shown is taken away again.
  for (int played : {1, 2, 9}) {
    Pass(played, 10);
    EXPECT_EQ(Shown(&panel().box->tapExp->node()), played == 1) << "level " << played;
    panel().Close();
  }
}

TEST_F(SuccessPanelTest, OpeningLiftsTheCountersAndClosingPutsCoinsAndFameBehindThePanels) {
  OpenLevel();
  Pass(3, 10);
  EXPECT_EQ(game::CoinPanel::single->node().parent(), game::CoinPanel::single->highSorting);
  EXPECT_EQ(game::EnergyPanel::single->node().parent(), game::EnergyPanel::single->highSorting);
  EXPECT_EQ(game::FamePanel::single->node().parent(), game::FamePanel::single->highSorting);
  panel().Close();
  EXPECT_FALSE(panel().isShowing());
  EXPECT_EQ(game::CoinPanel::single->node().parent(), game::CoinPanel::single->hideSorting);
  EXPECT_EQ(game::FamePanel::single->node().parent(), game::FamePanel::single->hideSorting);
  // Energy goes back to its normal place, unlike coins and fame, which are hidden.
  EXPECT_EQ(game::EnergyPanel::single->node().parent(), game::EnergyPanel::single->normalSorting);
}

TEST_F(SuccessPanelTest, InTheThreeBoxChoiceOneBoxOpensAndTheOthersIgnoreTaps) {
  OpenLevel();
  // Must be set before the pass, whose Init and Open bring up the box or the group.
  panel().threeBoxes = true;
  Pass(3, 40);
  game::PassBoxGroup& group = *panel().boxGroup;
  ASSERT_TRUE(Shown(&group.canvasGroup->node()));
  EXPECT_FALSE(Shown(&panel().box->canvasGroup->node())) << "the single box stays away";
  std::vector<game::PassBox*> boxes;
  group.node().GetComponentsInChildren(boxes);
  ASSERT_EQ(boxes.size(), 3u);
  NextRollIs(80);
  TapBox(*boxes[2]);
  ASSERT_TRUE(panel().isopen);
  EXPECT_EQ(boxes[2]->timesText->text, "X4");
  // If the other box accepted the tap, the multiplier would change from 4 to 6.
  NextRollIs(99);
  TapBox(*boxes[0]);
  EXPECT_EQ(panel().time, 4);
  Seconds(0.8);
  EXPECT_FLOAT_EQ(boxes[0]->card->rect().localScale.x, 0.0f) << "an unchosen box stays shut";
  Seconds(2.4);
  EXPECT_FALSE(Shown(&group.canvasGroup->node())) << "the chosen box takes the whole choice away";
  // 0.8 s and 2.4 s have passed since the tap, so this completes kToCredit; 10 coins times 4 make
  // 40.
  Seconds(kToCredit - 3.2);
  EXPECT_EQ(GameCommon::totalCoin(), 40);
}

TEST_F(SuccessPanelTest, BothThemesBuildAPanelThatOpensAndPays) {
  for (const char* scene : {"Game", "Game2"}) {
    GameCommon::SetCoin(0);
    // Loading the second scene replaces the panel, which is why panel() looks up the current one
    // on each call.
    OpenLevel(scene);
    Pass(3, 10);
    NextRollIs(10);
    TapBox(*panel().box);
    Seconds(kToCredit);
    EXPECT_EQ(GameCommon::totalCoin(), 20) << scene;
    EXPECT_EQ(panel().fameimg->sprite, "counters/level_" + std::to_string(game::PlayerLevelManager::level())) << scene;
  }
}
