// The classic level's energy boosters on the real classic level screen: prices, the free first use,
// the guards, the grey looks.
#include <functional>
#include <set>
#include <string>

#include "LevelFixture.h"
#include "game/experiments/TestManager.h"
#include "game/outcome/FailPanel.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/deleteBtn.h"
#include "game/play/classic/resetBtn.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "support/ShopPages.h"

using game::GameCommon;
using game::GameControl;
using game::PanelId;

namespace {

/// What the tests need of either button.
struct Booster {
  const char* name;
  // A function rather than a reference, because these tables are built before any level screen
  // exists and every opened level brings its own button. The lookup happens at each call.
  std::function<game::BoosterBtn&()> button;
  // The store key that marks the free use as spent. While it is missing the label reads FREE.
  const char* firstUseKey;
  int price;
  // Charged when the stored price experiment id is 1. Id 0 and a missing id both give the normal
  // price.
  int cheapPrice;
};

const Booster kRemoveTwo{"remove two", []() -> game::BoosterBtn& { return *game::deleteBtn::single; },
                         "FirstDeleteBtn", 30, 20};
const Booster kChange{"change question", []() -> game::BoosterBtn& { return *game::resetBtn::single; }, "FirstResetBtn",
                      20, 15};
// Holds copies in a fixed order. Remove-two must stay first, since the guard test tells the two
// apart by the address of element 0, and loops there must take elements by reference.
const Booster kBoosters[] = {kRemoveTwo, kChange};

class ClassicBoostersTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GiveBank("Animal", 40);
    // Covers the longest run of paid presses below: two of each booster, 30 + 20 + 30 + 20, which
    // is exactly 100.
    GameCommon::SetEnergy(100);
  }

  /// A level on "Animal" from which both boosters show, with the category picked in place of the roll;
  /// `optionsUp` waits until the options may be clicked.
  static GameControl& StartLevel(bool optionsUp = true) {
    GameCommon::SetLevel(7);
    Open("Game2");
    game::PanelManager::single->CloseRollingPanel();
    Seconds(0.4);
    GameControl::single->InitTrivia("Animal");
    if (optionsUp) Seconds(kOptionsIn);
    return *GameControl::single;
  }
  /// Every first use already made, so the boosters cost their price.
  static void UseUpFreeUses() {
    // Needed wherever a test reads the energy to see whether a press acted, since a free use
    // leaves the energy unchanged.
    for (const Booster& b : kBoosters) game::MPlayerPrefs::SetInt(b.firstUseKey, 1);
  }
  /// A press on the button, through the input queue.
  static void Press(const Booster& b) { TapAt(b.button().node()); }
  /// A new question at the same position, as after a right answer.
  static void NextQuestion(GameControl& game) {
    // Reading a question clears only the remove-two flag. The change-question flag is cleared here
    // by hand, as a right answer would do.
    game.wasChanged = false;
    game.ReadQuestion();
    Seconds(kOptionsIn);
  }
  static int VisibleOptions(const GameControl& game) {
    int n = 0;
    // A removed option stays in OptionsList and only shrinks, so visibility is judged by scale,
    // with the threshold halfway between gone and full size.
    for (const game::Option* option : game.OptionsList) n += Scale(option) > 0.5f ? 1 : 0;
    return n;
  }
  // The look follows the flags on the next frame, so tests let one frame pass between a press and
  // this check.
  static bool Grey(const Booster& b) { return b.button().node().Find("Grey")->activeSelf(); }
  static std::string PriceLabel(const Booster& b) { return b.button().priceText->text; }
  static bool PriceIconShown(const Booster& b) { return b.button().priceObj->activeSelf(); }
};

// The label and the charge must agree. In group 1 remove-two goes from 100 to 80 energy and
// change-question to 85; otherwise they end at 70 and 80.
TEST_F(ClassicBoostersTest, EachBoosterCostsItsPriceOrTheLowerOneInGroupOneOfThePriceExperiment) {
  struct Group {
    const char* name;
    int priceTestId;  // -1: not in the experiment
    bool cheap;
  };
  for (const Group& group : {Group{"no experiment", -1, false}, Group{"group 0", 0, false}, Group{"group 1", 1, true}}) {
    for (const Booster& b : kBoosters) {
      SCOPED_TRACE(std::string(group.name) + ", " + b.name);
      FreshStore();
      // With -1 the key stays absent, which is how a player outside the experiment looks to the
      // store.
      if (group.priceTestId >= 0) game::MPlayerPrefs::SetInt(game::TestManager::kPriceKey, group.priceTestId);
      GameCommon::SetEnergy(100);
      UseUpFreeUses();
      StartLevel();
      const int price = group.cheap ? b.cheapPrice : b.price;
      EXPECT_EQ(PriceLabel(b), std::to_string(price));
      EXPECT_TRUE(PriceIconShown(b));
      Press(b);
      EXPECT_EQ(GameCommon::energy(), 100 - price);
    }
  }
}

// Three presses per booster: free with no energy, refused one short of the price, and accepted at
// exactly the price.
TEST_F(ClassicBoostersTest, TheFirstUseIsFreeEvenWithoutEnergyAndFromThenOnNeedsThePrice) {
  for (const Booster& b : kBoosters) {
    SCOPED_TRACE(b.name);
    FreshStore();
    GameCommon::SetEnergy(0);
    GameControl& game = StartLevel();
    EXPECT_EQ(PriceLabel(b), "FREE");
    EXPECT_FALSE(PriceIconShown(b));
    EXPECT_TRUE(b.button().priceText->node().activeSelf());

    const std::string first = game.questID;
    Press(b);
    // One check serves both boosters: remove-two sets its flag, change-question puts up another
    // question.
    EXPECT_TRUE(game.wasRemove || game.questID != first) << "the free use acts";
    EXPECT_EQ(GameCommon::energy(), 0);
    EXPECT_EQ(game::MPlayerPrefs::GetInt(b.firstUseKey), 1);
    EXPECT_EQ(PriceLabel(b), std::to_string(b.price)) << "the label shows the price after the first use";
    EXPECT_TRUE(PriceIconShown(b));

    // Short of energy now: the shop opens instead and nothing changes.
    NextQuestion(game);
    const std::string second = game.questID;
    GameCommon::SetEnergy(b.price - 1);
    // The shop is left on the coin page first, so finding the energy page afterwards shows that
    // the press itself selected it.
    game::ShoppingPanel::Select(game::ShopPage::Coins);
    Press(b);
    EXPECT_TRUE(IsOpen(PanelId::shopPanel));
    EXPECT_EQ(ShownShopPage(), "energy") << "energy is what is missing";
    EXPECT_EQ(GameCommon::energy(), b.price - 1);
    EXPECT_EQ(game.questID, second);
    EXPECT_EQ(VisibleOptions(game), 4);
    EXPECT_FALSE(game.wasRemove);
    EXPECT_FALSE(game.wasChanged);
    Frames(1);
    EXPECT_FALSE(Grey(b));

    // Exactly the price is enough.
    game::PanelManager::single->CloseShopPanel();
    // The shop must be out of the way before the next press can reach the booster.
    Seconds(0.5);
    GameCommon::SetEnergy(b.price);
    Press(b);
    EXPECT_EQ(GameCommon::energy(), 0);
    EXPECT_TRUE(game.wasRemove || game.questID != second);
  }
}

// Each round replays the same question under another seed. Over 24 rounds every wrong text and
// every wrong position must have been kept at least once.
TEST_F(ClassicBoostersTest, RemoveTwoKeepsTheRightOptionAndOneWrongOneDrawnAtRandom) {
  std::set<std::string> kept;
  std::set<int> keptPositions;  // among the wrong buttons in button order
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    engine::Random::Seed(seed);
    // Only the first round has the free use. The later ones cost 30 each, so the energy is filled
    // up again every time.
    GameCommon::SetEnergy(100);
    // Puts the bank back to its first question, so the wrong options are wrong0a to wrong0c in
    // every round.
    game::MPlayerPrefs::SetInt("Animal_Index", 0);
    GameControl& game = StartLevel();
    Press(kRemoveTwo);
    ASSERT_EQ(VisibleOptions(game), 2);
    EXPECT_FLOAT_EQ(Scale(OptionFor(game, true)), 1.0f);
    int position = 0;
    for (const game::Option* option : game.OptionsList) {
      // The right option is skipped without counting. With the buttons wrong, right, wrong, wrong
      // and the third one kept, the position is 1.
      if (option->option == game.answer()) continue;
      if (Scale(option) > 0.5f) {
        kept.insert(option->option);
        keptPositions.insert(position);
      }
      ++position;
    }
  }
  EXPECT_EQ(kept, (std::set<std::string>{"wrong0a", "wrong0b", "wrong0c"})) << "any of the three wrong ones may stay";
  // The texts alone would not prove this: if they are shuffled over the buttons, always keeping
  // the first wrong button would still collect all three texts.
  EXPECT_EQ(keptPositions, (std::set<int>{0, 1, 2})) << "the kept one is drawn, not the first on the screen";
}

TEST_F(ClassicBoostersTest, ChangeQuestionMovesPastTheReplacedQuestionWhoseResultStaysZero) {
  UseUpFreeUses();
  GameControl& game = StartLevel();
  ASSERT_EQ(game.questID, "c0");
  Press(kChange);
  EXPECT_EQ(game.questID, "c1");
  EXPECT_EQ(Progress(game), "1 / 3") << "the position in the level stays";
  // The stored index points past the question on screen, so it is 2 while c1, the second one, is
  // shown.
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 2);
  Seconds(kOptionsIn);
  Tap(OptionFor(game, true));
  // The right answer is credited to entry 1, the question actually answered. The replaced one at
  // entry 0 gets nothing.
  EXPECT_EQ(GameCommon::GetQuestionResult("Animal", 1), 1);
  EXPECT_EQ(GameCommon::GetQuestionResult("Animal", 0), 0);
  EXPECT_EQ(GameCommon::energy(), 80);
}

// A refused press must cost nothing and change nothing. Each state is tried with both boosters on
// a fresh store.
TEST_F(ClassicBoostersTest, PressesBeforeTheOptionsAreUpOrAfterTheAnswerAreIgnored) {
  struct Case {
    const char* when;
    std::function<void(GameControl&)> reach;
    const char* removeLog;  // null: remove-two refuses silently
    const char* changeLog;
  };
  const Case cases[] = {
      {"before the options are up", [](GameControl&) {}, "not start until", "not start until"},
      {"after a wrong answer",
       [](GameControl& game) {
         Seconds(kOptionsIn);
         Tap(OptionFor(game, false));
       },
       nullptr, "is answered"},
      {"after the time-up",
       [](GameControl&) {
         // Long enough for the question's time to run out without any tap on an option.
         Seconds(32.0);
       },
       nullptr, "is answered"},
  };
  for (const Case& c : cases) {
    for (const Booster& b : kBoosters) {
      SCOPED_TRACE(std::string(c.when) + ", " + b.name);
      FreshStore();
      GameCommon::SetEnergy(100);
      // With a free use left, the energy would stay at 100 even if the press acted, and the check
      // below would prove nothing.
      UseUpFreeUses();
      GameControl& game = StartLevel(false);
      c.reach(game);
      // Taken after the state is reached, because the number of visible options differs from case
      // to case, for instance before they have grown in.
      const int visible = VisibleOptions(game);
      const std::string question = game.questID;
      engine::LogCapture log;
      Press(b);
      EXPECT_EQ(GameCommon::energy(), 100);
      EXPECT_EQ(game.questID, question);
      EXPECT_EQ(VisibleOptions(game), visible);
      const char* expected = &b == &kBoosters[0] ? c.removeLog : c.changeLog;
      if (expected) {
        EXPECT_TRUE(log.Contains(expected)) << expected;
      }
      // Logged even for a refused press, which shows that the tap did reach the button and the
      // guard turned it away.
      EXPECT_TRUE(log.Contains("Click Button"));
    }
  }
}

// The energy runs 100, 70, 50, 20. The repeated remove-two costs nothing, while the one after the
// change is paid again because a new question is up.
TEST_F(ClassicBoostersTest, EachBoosterActsOnceUntilItsFlagIsCleared) {
  UseUpFreeUses();
  GameControl& game = StartLevel();
  Press(kRemoveTwo);
  Press(kRemoveTwo);
  EXPECT_EQ(GameCommon::energy(), 70) << "remove-two once per question";

  // The new question may be narrowed again.
  Press(kChange);
  EXPECT_EQ(GameCommon::energy(), 50);
  EXPECT_FALSE(game.wasRemove);
  Seconds(kOptionsIn);
  Press(kRemoveTwo);
  EXPECT_EQ(VisibleOptions(game), 2);
  EXPECT_EQ(GameCommon::energy(), 20);

  engine::LogCapture log;
  const std::string question = game.questID;
  // The 20 energy left would exactly pay for this press, so it is the flag and not the price that
  // refuses it.
  Press(kChange);
  EXPECT_TRUE(log.Contains("has used"));
  EXPECT_EQ(game.questID, question);
  EXPECT_EQ(GameCommon::energy(), 20);
}

// Normally the flag lasts until a right answer. Losing also clears it, so after a continue the
// same position may have its question changed a second time.
TEST_F(ClassicBoostersTest, AContinueAllowsChangeQuestionAgainAtTheSamePosition) {
  UseUpFreeUses();
  GameControl& game = StartLevel();
  Press(kChange);
  Seconds(kOptionsIn);
  Tap(OptionFor(game, false));
  Seconds(2.5);
  ASSERT_TRUE(IsOpen(PanelId::failPanel));
  EXPECT_FALSE(game.wasChanged) << "opening the failure panel clears the flag";
  game::FailPanel::single->RelifeByEnergy();
  Seconds(kOptionsIn + 0.3);
  ASSERT_FALSE(game.isAnswered);
  EXPECT_EQ(Progress(game), "1 / 3");
  const std::string question = game.questID;
  Press(kChange);
  EXPECT_NE(game.questID, question);
}

// The two looks are restored at different moments: remove-two when a question is read,
// change-question on a right answer or when the failure panel opens.
TEST_F(ClassicBoostersTest, AUsedBoosterLooksGreyUntilItsFlagIsCleared) {
  UseUpFreeUses();
  GameControl& game = StartLevel();
  EXPECT_FALSE(Grey(kRemoveTwo));
  EXPECT_FALSE(Grey(kChange));
  Press(kRemoveTwo);
  Frames(1);
  EXPECT_TRUE(Grey(kRemoveTwo));
  EXPECT_FALSE(Grey(kChange));

  Press(kChange);
  Frames(1);
  EXPECT_FALSE(Grey(kRemoveTwo)) << "reading the new question restores remove-two";
  EXPECT_TRUE(Grey(kChange));

  // Presses made before the options are up are ignored, so the wait is needed for remove-two to
  // act here.
  Seconds(kOptionsIn);
  Press(kRemoveTwo);
  Tap(OptionFor(game, true));
  Frames(1);
  EXPECT_FALSE(Grey(kChange)) << "a right answer restores change-question";
  EXPECT_TRUE(Grey(kRemoveTwo)) << "until the next question is read";
  Seconds(3.0);
  EXPECT_EQ(Progress(game), "2 / 3");
  EXPECT_FALSE(Grey(kRemoveTwo));

  // Used again on the second question, so that the wrong answer below has a set flag to clear.
  Press(kChange);
  Frames(1);
  ASSERT_TRUE(Grey(kChange));
  Seconds(kOptionsIn);
  Tap(OptionFor(game, false));
  Seconds(2.5);
  EXPECT_FALSE(Grey(kChange)) << "opening the failure panel restores change-question";
}

TEST_F(ClassicBoostersTest, TheItemCountShowsZeroAndItsBadgeStaysHidden) {
  GameControl& game = StartLevel();
  // The first round uses up the free uses and the second pays with energy. Neither way may touch
  // the item count.
  for (int round = 0; round < 2; ++round) {
    for (const Booster& b : kBoosters) {
      SCOPED_TRACE(b.name);
      EXPECT_EQ(b.button().nums->text, "0");
      EXPECT_FALSE(b.button().corn->activeSelf());
      Press(b);
      Seconds(kOptionsIn);
    }
    NextQuestion(game);
  }
  EXPECT_EQ(game::deleteBtn::itemNums(), 0);
  EXPECT_EQ(game::resetBtn::itemNums(), 0);
  // Both counts have an entry in the store although they stay at zero.
  EXPECT_TRUE(game::MPlayerPrefs::HasKey("DeleteNumbers"));
  EXPECT_TRUE(game::MPlayerPrefs::HasKey("ResetNumbers"));
}

}  // namespace
