// The player level's tables at their edges and the start-up level taken from the stored fame.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/store/Store.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/state/GameCommon.h"

using game::GameCommon;
using game::PlayerLevelManager;

namespace {

// Each test starts on a fresh store, so fame or a level set by one case cannot decide the next.
class PlayerLevelTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Store::UseInMemory(); }
};

struct StartUp {
  int fame;
  int stored;  // the level before start-up (-1: absent)
  int level;   // after InitLevel
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const StartUp& c, std::ostream* os) { *os << "fame " << c.fame << ", stored level " << c.stored; }

class InitLevelCase : public PlayerLevelTest, public ::testing::WithParamInterface<StartUp> {};

TEST_P(InitLevelCase, TakesTheFirstLevelWhoseThresholdIsAboveTheFame) {
  const StartUp& c = GetParam();
  GameCommon::SetFame(c.fame);
  // For -1 nothing is written, so InitLevel meets a store without a level. Fame and level must
  // both be in place before InitLevel runs.
  if (c.stored >= 0) PlayerLevelManager::SetPlayerLevel(c.stored);
  PlayerLevelManager::InitLevel();
  EXPECT_EQ(PlayerLevelManager::level(), c.level);
}

// A threshold belongs to the level above it: 199 gives level 0, 200 gives level 1. Fame 29999 with
// level 7 stored gives 6, so a stored level can also be lowered. The name suffix adds one to the
// stored level because gtest names cannot hold a minus sign: -1 becomes "Was0".
INSTANTIATE_TEST_SUITE_P(
    Fame, InitLevelCase,
    ::testing::Values(StartUp{0, -1, 0}, StartUp{199, -1, 0}, StartUp{200, 0, 1}, StartUp{999, 0, 1},
                      StartUp{1000, 1, 2}, StartUp{2500, 0, 3}, StartUp{17999, 2, 5}, StartUp{29999, 7, 6},
                      // From the last threshold on the level the fame counter reached stays.
                      StartUp{30000, 6, 6}, StartUp{30000, 7, 7}, StartUp{999999, 8, 8}),
    [](const auto& test) { return "Fame" + std::to_string(test.param.fame) + "Was" + std::to_string(test.param.stored + 1); });

// Indices outside the tables are valid input: -1 gets the first threshold, and 8 gets the same
// value as 7.
TEST_F(PlayerLevelTest, ThresholdsRewardsAndNamesAtTheirEdges) {
  EXPECT_EQ(PlayerLevelManager::GetFameGrade(-1), 200);
  EXPECT_EQ(PlayerLevelManager::GetFameGrade(0), 200);
  EXPECT_EQ(PlayerLevelManager::GetFameGrade(6), 30000);
  EXPECT_EQ(PlayerLevelManager::GetFameGrade(7), 999999) << "the last grade has no threshold";
  EXPECT_EQ(PlayerLevelManager::GetFameGrade(8), 999999);

  using Reward = PlayerLevelManager::Reward;
  EXPECT_EQ(PlayerLevelManager::GetLevelReward(0), (Reward{10, 10, 0, 0, 0, -1, -1}));
  EXPECT_EQ(PlayerLevelManager::GetLevelReward(1), (Reward{20, 20, 2, 0, -1, 1, -1}));
  EXPECT_EQ(PlayerLevelManager::GetLevelReward(3), (Reward{80, 10, 0, 600, 0, 1, -1}));
  EXPECT_EQ(PlayerLevelManager::GetLevelReward(7), (Reward{200, 10, 3, 0, 0, 1, 2}));
  // Levels above 7 do not simply repeat its reward: the third value drops from 3 to 0.
  for (int above : {8, 9, 40}) EXPECT_EQ(PlayerLevelManager::GetLevelReward(above), (Reward{200, 10, 0, 0, 0, 1, 2}));

  // The names are C strings, so STREQ compares their characters and not their addresses.
  EXPECT_STREQ(PlayerLevelManager::GetGradeName(0), "Beginner");
  EXPECT_STREQ(PlayerLevelManager::GetGradeName(7), "Immortal");
  EXPECT_STREQ(PlayerLevelManager::GetGradeName(8), "Immortal") << "the last name above the top";
}

}  // namespace
