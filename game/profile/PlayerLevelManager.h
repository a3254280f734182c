// The player level (grade 0 to 7), the fame totals that lead from one level to the next, the grade
// names and what each rise pays. The fame counter raises the level one step when the stored fame
// reaches the current level's threshold; the upgrade panel pays the reward of the level left behind.
#pragma once

#include <array>
#include <string>

namespace game {

class PlayerLevelManager {
 public:
  static constexpr const char* kPlayerLevelKey = "PLAYER_LEVEL";
  static constexpr int kDefaultLevel = 0;
  /// Fame (a running total) needed to rise from level i to level i + 1.
  static constexpr std::array<int, 7> fameGrade{200, 1000, 2500, 5000, 10000, 18000, 30000};
  /// The levels, the top one included: one per step plus the start.
  static constexpr int kLevelCount = static_cast<int>(fameGrade.size()) + 1;
  /// The threshold of the top level and above: only an enormous fame gets past it.
  static constexpr int kTopFameGrade = 999999;
  /// UI-text keys of the grades, one per level.
  static constexpr std::array<const char*, kLevelCount> GradeName{
      "Beginner", "Novice", "Amateur", "Virtuoso", "Professor", "Master", "Legend", "Immortal"};

  /// Columns of a reward entry.
  enum RewardColumn { kCoins, kEnergy, kHeartMaximum, kRefillSeconds, kCard1, kCard2, kCard3, kRewardColumns };
  /// Coins, energy, new heart maximum (0 = unchanged), new refill time in seconds (0 = unchanged),
  /// then the quality of up to three expert cards (-1 = no card).
  using Reward = std::array<int, kRewardColumns>;
  /// Entry i is paid on the rise from level i; the last one serves every level above the table.
  static constexpr std::array<Reward, kLevelCount + 1> levelreward{{
      {10, 10, 0, 0, 0, -1, -1},
      {20, 20, 2, 0, -1, 1, -1},
      {40, 10, 0, 0, -1, -1, 1},
      {80, 10, 0, 600, 0, 1, -1},
      {100, 10, 0, 0, 1, 1, -1},
      {120, 10, 0, 0, 1, 2, -1},
      {150, 10, 0, 0, 0, 1, 2},
      {200, 10, 3, 0, 0, 1, 2},
      {200, 10, 0, 0, 0, 1, 2},
  }};

  /// "PLAYER_LEVEL", written with 0 when absent.
  static int level();
  static void SetPlayerLevel(int lev);
  /// fameGrade[lev], or kTopFameGrade from the top level on; a negative level reads as level 0.
  static int GetFameGrade(int lev);
  /// The reward of the rise from `lev` (the last entry from level 8 on; a negative level reads as 0).
  static const Reward& GetLevelReward(int lev);
  /// The grade name's key of `lev`: the last name above the top level, the first below 0.
  static const char* GetGradeName(int lev);
  /// At start-up: the stored level := the first level whose threshold is above the stored fame. From
  /// the last threshold on nothing is stored, so a level the fame counter reached up there stays.
  static void InitLevel();
};

}  // namespace game
