// The player level (grade 0 to 7) and the fame totals that lead from one level to the next. The fame
// counter raises the level one step when the stored fame reaches the current level's threshold.
#pragma once

#include <array>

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

  /// "PLAYER_LEVEL", written with 0 when absent.
  static int level();
  static void SetPlayerLevel(int lev);
  /// fameGrade[lev], or kTopFameGrade from the top level on; a negative level reads as level 0.
  static int GetFameGrade(int lev);
};

}  // namespace game
