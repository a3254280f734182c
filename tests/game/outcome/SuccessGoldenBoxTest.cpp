// The lower half of the classic success panel on the real level screens: the ten-level bar, the
// golden box with its two expert cards and 30 coins, the video offers and the next-level button.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/ExpertItem.h"
#include "game/play/classic/NextBtn.h"
#include "game/shell/ButtonColor.h"
#include "tests/game/analytics/RecordingServices.h"
#include "tests/game/outcome/SuccessTestScene.h"

using game::ExpertManager;
using game::GameCommon;
using game::GoldenBox;

namespace {

// Each name is listed once, so an expert who stands in several qualities is counted once. With
// Ranger in all three, the total rises by two when both cards are his.
int HeldCards(const std::vector<std::string>& names) {
  int total = 0;
  for (const std::string& name : names) total += ExpertManager::GetCardNumber(name);
  return total;
}

}  // namespace

// The stored level has already moved on to the next one, so the step belongs to the level before
// it. Stored 11 means level 10 was just passed and the bar is full at 10, not back at 0. Stored 12
// starts the next ten at 1.
TEST(GoldenBoxSteps, TheBarStepOfEachStoredLevelAfterAPass) {
  struct Case {
    int storedLevel;
    int step;
  };
  for (const Case& c : {Case{2, 1}, Case{10, 9}, Case{11, 10}, Case{12, 1}, Case{21, 10}, Case{101, 10}}) {
    EXPECT_EQ(GoldenBox::StepAfterPass(c.storedLevel), c.step) << c.storedLevel;
  }
}

class SuccessGoldenBoxTest : public SuccessFixture {
 protected:
  /// Passes `played` with the multiplier drawn from `roll` and waits until the bar has moved.
  void PassAndOpen(int played, int restTime, int roll) {
    // The seed is set after the pass and right before the tap, since any draw in between would use
    // up the chosen roll. The 4.6 s wait is shorter than kToCredit, so callers can still see the
    // moment before the coins arrive.
    Pass(played, restTime);
    NextRollIs(roll);
    TapBox(*panel().box);
    Seconds(4.6);
  }
  static std::string Steps() { return golden().progressText->text; }
  static bool RowShown(const engine::CanvasGroup* row) { return Shown(&row->node()); }
};

// Level 9 leaves 10 stored, so the bar goes from 8 to 9. Level 11 opens a new ten and goes from 0
// to 1, just as level 1 does.
TEST_F(SuccessGoldenBoxTest, TheBarShowsTheStepBeforeThePassAndThenMovesOneOn) {
  struct Case {
    int played;
    const char* before;
    const char* after;
  };
  OpenLevel();
  for (const Case& c : {Case{9, "8 / 10", "9 / 10"}, Case{11, "0 / 10", "1 / 10"}, Case{1, "0 / 10", "1 / 10"}}) {
    // The total is compared as an absolute number below, so coins from the previous round must be
    // gone.
    GameCommon::SetCoin(0);
    Pass(c.played, 10);
    EXPECT_EQ(Steps(), c.before) << c.played;
    EXPECT_FLOAT_EQ(golden().canvasGroup->alpha, 0.0f) << "the bar waits for the box";
    NextRollIs(0);
    TapBox(*panel().box);
    Seconds(4.6);
    EXPECT_EQ(Steps(), c.after) << c.played;
    EXPECT_FALSE(Shown(&golden().box->node())) << c.played;
    EXPECT_EQ(GameCommon::totalCoin(), 0) << "the credit comes 0.85 s after the bar";
    // The bar moved shortly before the 4.6 s mark. Its 0.85 s delay therefore ends between 4.6 and
    // 5.2 s, while the 2.75 s delay of the button row ends between 5.2 and 7.2 s. The two waits
    // bracket both events.
    Seconds(0.6);
    EXPECT_EQ(GameCommon::totalCoin(), 20) << c.played;
    EXPECT_FALSE(RowShown(golden().NoAdButton));
    Seconds(2.0);
    EXPECT_TRUE(RowShown(golden().NoAdButton)) << "the next-level row, 2.75 s after the bar";
    // The rounds share one level screen, so the panel has to be closed before the next pass opens
    // it again.
    panel().Close();
  }
}

// Passing level 10 stores 11, which is step 10, so the golden box comes in where a normal level
// would already credit its coins. Only the tap on it lets the payout go on.
TEST_F(SuccessGoldenBoxTest, EveryTenthLevelTheGoldenBoxPaysTwoCardsAndThirtyCoinsAfterTheMultiplier) {
  struct Case {
    std::vector<std::vector<std::string>> catalogue;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{{"Ranger"}, {"Doctor"}, {"Wizard"}}, {"Ranger", "Doctor", "Wizard"}},
      // One expert in every quality: both cards are the same expert, who gains two.
      {{{"Ranger"}, {"Ranger"}, {"Ranger"}}, {"Ranger"}},
  };
  OpenLevel();
  for (const Case& c : cases) {
    UseCatalogue(c.catalogue);
    GameCommon::SetCoin(0);
    // Cards are checked as a gain over this count, because Ranger is in both catalogues and may
    // already hold cards from the first round.
    const int cardsBefore = HeldCards(c.names);
    PassAndOpen(10, 40, 99);
    EXPECT_EQ(Steps(), "10 / 10");
    // The same wait brings the credit on a normal level, so a total still at zero shows that it is
    // being held back.
    Seconds(0.6);
    EXPECT_EQ(GameCommon::totalCoin(), 0) << "the golden box holds the credit back";
    ASSERT_TRUE(Shown(&golden().box->node()));
    // The box node is already active while it fades, so being visible is not enough. waitOpen is
    // what tells whether a tap counts.
    EXPECT_FALSE(golden().waitOpen) << "still fading in";
    TapAt(golden().box->node());
    EXPECT_EQ(HeldCards(c.names), cardsBefore) << "a tap before the box is in does nothing";
    Seconds(0.4);
    ASSERT_TRUE(golden().waitOpen);
    TapAt(golden().box->node());
    // The tap clears the flag at once, well before the cards are counted 0.6 s later.
    EXPECT_FALSE(golden().waitOpen);
    Seconds(0.6);
    EXPECT_EQ(HeldCards(c.names), cardsBefore + 2);
    for (game::ExpertItem* card : {golden().card1, golden().card2}) {
      EXPECT_EQ(card->head->sprite, ExpertManager::GetExpertIcon(card->expert.name));
      EXPECT_FALSE(card->lockImg->node().activeSelf()) << "a reward card shows the expert without its lock";
    }
    Seconds(0.6);
    EXPECT_FALSE(Shown(&golden().box->node()));
    // Held over needed: none for an expert already full (these have no skills to raise).
    const game::ExpertItem& first = *golden().card1;
    const int needed = ExpertManager::isFullLevel(first.expert) ? 0 : 1;
    EXPECT_EQ(first.partsText->text,
              std::to_string(ExpertManager::GetCardNumber(first.expert.name)) + "/" + std::to_string(needed));
    // The coins come after the cards and in one total: 60 with the multiplier plus a flat 30 gives
    // the 90 on the label.
    Seconds(0.8);
    EXPECT_EQ(panel().cointext->text, "X 90");
    EXPECT_EQ(GameCommon::totalCoin(), 90) << "60 multiplied, then 30 unmultiplied";
    Seconds(2.1);
    EXPECT_TRUE(RowShown(golden().NoAdButton));
    panel().Close();
    // Closing puts the golden box state back, which the next catalogue round relies on when it
    // reuses the panel.
    EXPECT_FALSE(golden().showing);
    EXPECT_FLOAT_EQ(golden().reward->alpha, 0.0f);
  }
}

// The price is 20: 35 coins leave 15, exactly 20 leave 0, and 19 stay untouched with the panel
// still open.
TEST_F(SuccessGoldenBoxTest, TheNextLevelButtonPaysTwentyCoinsAndOpensTheRoll) {
  struct Case {
    int coinsAtPress;
    bool leaves;
  };
  for (const Case& c : {Case{35, true}, Case{20, true}, Case{19, false}}) {
    // A successful press leaves the success panel for the roll, so each case starts from a fresh
    // level screen.
    OpenLevel();
    PassAndOpen(3, 10, 0);
    Seconds(3.0);
    ASSERT_TRUE(RowShown(golden().NoAdButton));
    EXPECT_EQ(golden().noAdNext->levelText->text, "LEVEL 4");
    // Set only after the pass credit has been made, 7.6 s after the tap on the box. Earlier, that
    // credit would be added to the amount under test.
    GameCommon::SetCoin(c.coinsAtPress);
    TapAt(golden().noAdNext->node());
    Seconds(0.5);
    EXPECT_EQ(panel().isShowing(), !c.leaves) << c.coinsAtPress;
    EXPECT_EQ(IsOpen(game::PanelId::rollingPanel), c.leaves) << c.coinsAtPress;
    EXPECT_EQ(GameCommon::totalCoin(), c.leaves ? c.coinsAtPress - 20 : c.coinsAtPress);
  }
}

TEST_F(SuccessGoldenBoxTest, WithAVideoReadyEachKindOfOfferIsTakenOncePerScreen) {
  RecordingServices services;
  // Set before the pass, because the panel chooses between the video row and the plain row while
  // it plays out.
  ads->videoLoaded = true;
  OpenLevel();
  PassAndOpen(3, 10, 0);
  Seconds(3.0);
  ASSERT_TRUE(RowShown(golden().ADButton));
  EXPECT_FALSE(RowShown(golden().NoAdButton));
  EXPECT_EQ(golden().adNext->levelText->text, "LEVEL 4");
  GoldenBox::Offer& energy = golden().energybtn1;
  GoldenBox::Offer& coins = golden().coinbtn2;
  ASSERT_NE(energy.button, nullptr);
  ASSERT_NE(coins.button, nullptr);
  EXPECT_TRUE(energy.tween.IsActive()) << "the offers pulse";
  // Counts only AD events that carry a RewardAD parameter, so other analytics events do not
  // disturb the numbers.
  const auto rewardAds = [&] {
    int n = 0;
    for (const RecordedEvent& e : services.events()) n += e.name == "AD" && e.parameters.count("RewardAD");
    return n;
  };

  TapAt(energy.button->node());
  EXPECT_TRUE(golden().haswatch);
  EXPECT_FALSE(golden().haswatchCoin) << "a coin offer is still open";
  EXPECT_TRUE(Shown(&energy.color->mask->node())) << "grey once taken";
  EXPECT_FALSE(energy.tween.IsActive());
  // The second tap on the taken offer must leave the count at one. The coin offer below has its
  // own flag and still works.
  TapAt(energy.button->node());
  EXPECT_EQ(rewardAds(), 1) << "taken once";
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{4}) << "20 energy";
  EXPECT_EQ(services.events().back(), (RecordedEvent{"AD", {{"RewardAD", "levelpass"}}}));

  TapAt(coins.button->node());
  EXPECT_TRUE(golden().haswatchCoin);
  EXPECT_EQ(services.events().back(), (RecordedEvent{"AD", {{"RewardAD", "levelpass2"}}}));
  EXPECT_EQ(rewardAds(), 2);
  EXPECT_EQ(ads->rewardedVideos, (std::vector<int>{4, 8})) << "then 20 coins";

  // Called directly in place of playing another level. It clears the taken flag and the grey mask,
  // so the offers are open again.
  golden().ShowButton();  // the next passed level
  EXPECT_FALSE(golden().haswatch);
  EXPECT_FALSE(Shown(&energy.color->mask->node()));
}

TEST_F(SuccessGoldenBoxTest, WithoutAVideoTheOffersStayAwayAndTheirButtonsDoNothing) {
  RecordingServices services;
  OpenLevel();
  PassAndOpen(3, 10, 0);
  Seconds(3.0);
  EXPECT_FALSE(RowShown(golden().ADButton));
  // The handlers are called directly because the hidden row cannot be tapped. They have to refuse
  // by themselves, without setting a flag or recording an AD event.
  golden().WatchAds_WithEnergy30();
  golden().WatchAds_WithCoin15();
  EXPECT_FALSE(golden().haswatch);
  EXPECT_FALSE(golden().haswatchCoin);
  for (const RecordedEvent& e : services.events()) EXPECT_NE(e.name, "AD");
}
