// The rank panel after right classic answers (points, the settlement count, 10 energy per rank) and
// the upgrade panel of a player-level rise (the reward row paid, stored at once, closed by a tap).
#include <array>

#include "ClassicLevelFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/experts/ExpertManager.h"
#include "game/outcome/FamePanel.h"
#include "game/outcome/RankPoint.h"
#include "game/outcome/UpgradePanel.h"
#include "game/play/classic/GameControl.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/state/GameCommon.h"

using game::GameCommon;
using game::GameControl;
using game::PlayerLevelManager;
using game::RankPoint;
using game::UpgradePanel;

namespace {

class RankAndUpgradeTest : public ClassicLevelFixture {
 protected:
  /// A right answer and the time until the rank panel has filled its bar (the banner leaves at 0.95 s).
  static void AnswerRightUntilFilled(GameControl& game) {
    Tap(OptionFor(game, true));
    Seconds(0.95 + RankPoint::kFadeIn + RankPoint::kFillSeconds + 0.1);
  }
  static float Alpha() { return RankPoint::single->canvasGroup->alpha; }
  static const std::string& Label() { return RankPoint::single->jindu->text; }
};

TEST_F(RankAndUpgradeTest, TheTenthPointOfACategoryFillsTheBarPaysTenEnergyAndResets) {
  GiveBank("Animal", 40);
  GameCommon::SetCategoryPoint("Animal", 8);
  GameCommon::SetEnergy(5);
  GameControl& game = StartLevel("Animal");
  EXPECT_EQ(Label(), "8 / 10");
  EXPECT_EQ(Alpha(), 0.0f) << "hidden between answers";

  AnswerRightUntilFilled(game);  // 9th point
  EXPECT_EQ(Label(), "9 / 10");
  EXPECT_GT(Alpha(), 0.99f);
  EXPECT_EQ(GameCommon::energy(), 5);
  Seconds(1.5);  // the next question hides the panel again

  AnswerRightUntilFilled(game);  // 10th point
  EXPECT_EQ(GameCommon::GetCategoryPoint("Animal"), 10);
  EXPECT_EQ(GameCommon::GetCategoryRank("Animal"), 1);
  EXPECT_EQ(Label(), "10 / 10");
  EXPECT_FLOAT_EQ(RankPoint::single->rankProgress->fillAmount, 1.0f);
  EXPECT_EQ(GameCommon::energy(), 15) << "stored when the rank is reached, before the fly-in";
  Seconds(RankPoint::kResetAfter);
  EXPECT_EQ(Label(), "0 / 10");
  EXPECT_EQ(RankPoint::single->rankProgress->fillAmount, 0.0f);
}

TEST_F(RankAndUpgradeTest, AfterARankTheNextPointShowsOneOfTen) {
  GiveBank("Animal", 40);
  GameCommon::SetCategoryPoint("Animal", 10);
  GameControl& game = StartLevel("Animal");
  EXPECT_EQ(Label(), "0 / 10");
  const int energy = GameCommon::energy();
  AnswerRightUntilFilled(game);
  EXPECT_EQ(Label(), "1 / 10");
  EXPECT_EQ(GameCommon::energy(), energy) << "only a new rank pays";
}

TEST_F(RankAndUpgradeTest, PointOnTheBarShowsACompletedRankFull) {
  for (const auto& [stored, shown] : std::array<std::pair<int, int>, 5>{{{0, 0}, {1, 1}, {10, 10}, {11, 1}, {30, 10}}}) {
    EXPECT_EQ(RankPoint::PointOnBar(stored), shown) << stored;
  }
}

TEST_F(RankAndUpgradeTest, SecondsLeftCountDownToZeroWhileFameCountsUpToHalfInOneSecond) {
  GiveBank("Animal", 40);
  StartLevel("Animal");
  RankPoint& rank = *RankPoint::single;
  rank.UpdateRankPoint(17);
  Seconds(RankPoint::kFadeIn + 0.02);
  EXPECT_EQ(rank.restTime->text, "17");
  EXPECT_EQ(rank.fameText->text, "0");
  Seconds(0.5);
  EXPECT_LT(std::stoi(rank.restTime->text), 17);
  EXPECT_GT(std::stoi(rank.fameText->text), 0);
  Seconds(0.5);
  EXPECT_EQ(rank.restTime->text, "0");
  EXPECT_EQ(rank.fameText->text, "8");
}

struct Rise {
  int from;
  int coins;
  int energy;
  int hearts;     // "MaxRelifeCount" afterwards
  int refill;     // "RelifeTimeSpan" afterwards
  int cards;      // cards won
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const Rise& c, std::ostream* os) { *os << "from level " << c.from; }

class UpgradeRise : public RankAndUpgradeTest, public ::testing::WithParamInterface<Rise> {};

TEST_P(UpgradeRise, FameOverTheThresholdRaisesOneLevelAndPaysTheRowOfTheLevelLeft) {
  const Rise& r = GetParam();
  test_support::SeedExperts();
  GiveBank("Animal", 40);
  PlayerLevelManager::SetPlayerLevel(r.from);
  GameCommon::SetFame(PlayerLevelManager::GetFameGrade(r.from) - 1);
  GameCommon::SetCoin(100);
  GameCommon::SetEnergy(100);
  StartLevel("Animal");
  auto cardsHeld = [] {
    int held = 0;
    for (const char* name : {"Ranger", "Baker", "Doctor", "Wizard"}) held += game::ExpertManager::GetCardNumber(name);
    return held;
  };
  ASSERT_NE(UpgradePanel::single, nullptr);
  EXPECT_FALSE(UpgradePanel::single->isShowing());

  game::FamePanel::single->GetFame(5, {0.0f, 0.0f});
  Seconds(game::FamePanel::kStartDelay + 0.05);
  EXPECT_EQ(PlayerLevelManager::level(), r.from + 1);
  EXPECT_TRUE(UpgradePanel::single->isShowing());
  // Stored the moment the level rises, before any of it flies in.
  EXPECT_EQ(GameCommon::totalCoin(), 100 + r.coins);
  EXPECT_EQ(GameCommon::energy(), 100 + r.energy);
  EXPECT_EQ(GameCommon::maxrelife(), r.hearts);
  EXPECT_EQ(GameCommon::relifeTimeSpan(), r.refill);
  EXPECT_EQ(cardsHeld(), r.cards);

  // Not closable before the tap hint: a tap at once is ignored.
  TapAt(UpgradePanel::single->node());
  EXPECT_TRUE(UpgradePanel::single->isShowing());
  Seconds(4.0);
  EXPECT_TRUE(UpgradePanel::single->tapEnabled);
  TapAt(UpgradePanel::single->node());
  EXPECT_FALSE(UpgradePanel::single->isShowing());
  EXPECT_EQ(PlayerLevelManager::level(), r.from + 1) << "one level per gain";
  EXPECT_EQ(UpgradePanel::single->levelreward, PlayerLevelManager::GetLevelReward(r.from + 1))
      << "prepared for the next rise";
}

INSTANTIATE_TEST_SUITE_P(Rows, UpgradeRise,
                         ::testing::Values(Rise{0, 10, 10, 1, 900, 1}, Rise{1, 20, 20, 2, 900, 1},
                                           Rise{3, 80, 10, 1, 600, 2}, Rise{6, 150, 10, 1, 900, 3},
                                           Rise{7, 200, 10, 3, 900, 3}),
                         [](const auto& test) { return "FromLevel" + std::to_string(test.param.from); });

}  // namespace
