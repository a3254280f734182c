// The fame counter and the player level it raises: thresholds, one rise per gain, the label forms.
#include <string>
#include <vector>

#include "CounterTestScene.h"
#include "engine/ui/Image.h"
#include "game/outcome/coinefect.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/state/MPlayerPrefs.h"

using namespace counter_test;
using game::GameCommon;
using game::PlayerLevelManager;

namespace {

// Writes the stored player level. Call it before LoadCounters, because the label and icon are set
// from that level when the counter loads; a later call leaves them as they are until SetFameText
// runs.
void SetLevel(int level) { PlayerLevelManager::SetPlayerLevel(level); }

}  // namespace

TEST(PlayerLevelTest, ThresholdsPerLevelAndTheTopBeyond) {
  engine::Store::UseInMemory();
  // Levels 0 to 6 have a threshold each, from 7 on the value stays at 999999, and a negative level
  // is treated like level 0.
  const std::vector<std::pair<int, int>> cases = {{0, 200},   {1, 1000},  {2, 2500},   {3, 5000},   {4, 10000},
                                                  {5, 18000}, {6, 30000}, {7, 999999}, {9, 999999}, {-1, 200}};
  for (const auto& [level, grade] : cases) EXPECT_EQ(PlayerLevelManager::GetFameGrade(level), grade) << level;
}

TEST(PlayerLevelTest, AbsentLevelReadsZeroAndIsWritten) {
  engine::Store::UseInMemory();
  // Has to be asked before level(), because reading an absent level also writes the 0 it returns.
  EXPECT_FALSE(game::MPlayerPrefs::HasKey("PLAYER_LEVEL"));
  EXPECT_EQ(PlayerLevelManager::level(), 0);
  EXPECT_TRUE(game::MPlayerPrefs::HasKey("PLAYER_LEVEL"));
  PlayerLevelManager::SetPlayerLevel(4);
  EXPECT_EQ(game::MPlayerPrefs::GetInt("PLAYER_LEVEL"), 4);
}

using FameTest = CounterScene;

struct GainCase {
  int level;
  int fame;
  int gain;
  int levelAfter;
  // How often the upgrade panel is announced in the log: once for a rise, otherwise not at all.
  size_t upgrades;
  std::string label;
};

TEST_F(FameTest, GainThatReachesTheThresholdRaisesTheLevelByExactlyOne) {
  const std::vector<GainCase> cases = {
      {0, 100, 50, 0, 0, "150/200"},
      {0, 199, 1, 1, 1, "200/1000"},
      {0, 150, 60, 1, 1, "210/1000"},
      // Far past several thresholds: still one level per gain.
      {0, 150, 5000, 1, 1, "5150/1000"},
      {6, 29000, 1000, 7, 1, "30000"},
      {7, 40000, 10, 7, 0, "40010"},
  };
  for (const GainCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.fame) + " + " + std::to_string(c.gain));
    SetLevel(c.level);
    LoadCounters(0, 0, c.fame);
    // Capturing starts after the load, so the count covers the gain alone.
    engine::LogCapture log;
    fame->GetFame(c.gain, {0.0f, -300.0f});
    Run(kAllOver);
    // Reaching the threshold exactly is enough: 199 + 1 meets 200 and raises level 0 to 1. The
    // whole gain is kept across the rise, so the label then reads 200/1000 and does not start
    // again from zero.
    EXPECT_EQ(GameCommon::fame(), c.fame + c.gain);
    EXPECT_EQ(PlayerLevelManager::level(), c.levelAfter);
    EXPECT_EQ(log.Count("Open UpgradePanel"), c.upgrades);
    EXPECT_EQ(fame->fameText->text, c.label);
    EXPECT_EQ(fame->icon->sprite, "counters/level_" + std::to_string(c.levelAfter));
  }
}

TEST_F(FameTest, LabelIsProgressBelowTheTopAndTheBareNumberAtIt) {
  SetLevel(3);
  LoadCounters(0, 0, 4000);
  EXPECT_EQ(fame->fameText->text, "4000/5000");
  EXPECT_FLOAT_EQ(fame->progress->fillAmount, 0.8f);
  SetLevel(7);
  // Called directly because SetLevel changes the store and not the label. Whole-number arguments
  // choose the overload that may also raise the level.
  fame->SetFameText(40000, PlayerLevelManager::GetFameGrade(7));
  EXPECT_EQ(fame->fameText->text, "40000");
  EXPECT_FLOAT_EQ(fame->progress->fillAmount, 0.0f);
}

TEST_F(FameTest, WholeNumberFormCatchesUpAMissedRiseWithoutTheUpgradePanel) {
  SetLevel(0);
  engine::LogCapture log;
  // Level 0 ends at 200, so a stored 250 is a rise that was missed; loading the counter makes up
  // for it.
  LoadCounters(0, 0, 250);
  EXPECT_EQ(PlayerLevelManager::level(), 1);
  EXPECT_FALSE(log.Contains("Open UpgradePanel"));
  EXPECT_EQ(fame->fameText->text, "250/1000");
  EXPECT_EQ(fame->icon->sprite, "counters/level_1");
  // The counting form never changes the level.
  fame->SetFameText(5000.0f, 1000);
  // The float argument above chose the counting overload: 5000 is far past 1000 and the level
  // still stays at 1.
  EXPECT_EQ(PlayerLevelManager::level(), 1);
}

TEST_F(FameTest, IconsFlyFromTheStartPointInTheLevelsLookAndTheCounterEndsBehindPanels) {
  SetLevel(3);
  LoadCounters(0, 0, 2600);
  const engine::Vec2 start{-200.0f, -400.0f};
  fame->GetFame(100, start);
  EXPECT_EQ(GameCommon::fame(), 2700);
  // For the first 0.8 s there are no icons and the counter is not lifted yet, although the gain is
  // stored.
  Run(0.8f);
  EXPECT_EQ(Flyers(*fame).size(), 0u);
  EXPECT_TRUE(On(*fame, fame->normalSorting));
  // Steps on for at most 0.2 s and stops at the frame in which the icons appear, so that their
  // start position can be checked before they have moved far.
  for (int i = 0; i < 20 && Flyers(*fame).empty(); ++i) engine::Engine::Tick(panel_test::kStep);
  EXPECT_TRUE(On(*fame, fame->highSorting));
  ASSERT_EQ(Flyers(*fame).size(), 8u);
  const auto* star = fame->node().GetComponentInChildren<game::Theme_FameAnim>();
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(star->GetComponent<engine::Image>()->sprite, "counters/fame_3");
  EXPECT_EQ(star->effect->image->sprite, "counters/sparkle_3");
  // At most one frame along the way from the start point to the counter.
  const float way = (fame->endPoint->WorldPosition() - start).Length();
  EXPECT_LT((star->node().WorldPosition() - start).Length(), 0.05f * way);

  const std::vector<std::string> shown = Watch(*fame->fameText, kAllOver);
  // The label still begins at the old amount, then takes ten steps of 10 up to the stored 2700.
  EXPECT_EQ(shown.front(), "2600/5000");
  EXPECT_EQ(shown.size(), 11u) << "ten visible steps";
  EXPECT_EQ(shown.back(), "2700/5000");
  EXPECT_EQ(Clips("getcoin"), 8);
  // Coins and energy return to the normal layer; fame ends on the hidden one.
  EXPECT_TRUE(On(*fame, fame->hideSorting));
}

TEST_F(FameTest, BadgeIndexIsClampedToTheList) {
  SetLevel(9);
  LoadCounters(0, 0, 999999);
  // Level 9 is beyond the last badge, so the badge of level 7 is used.
  EXPECT_EQ(fame->icon->sprite, "counters/level_7");
}
