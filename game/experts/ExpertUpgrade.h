// The upgrade rules of the experts and the card side of an upgrade: cards and coins a level needs,
// how many skills rise, the card-to-coin rate of a full expert. Coins are paid by the card screen
// before it calls Upgrade, since a shortfall opens the shop there.
#pragma once

#include <optional>
#include <vector>

#include "game/experts/Expert.h"

namespace game {

class ExpertUpgrade {
 public:
  /// Cards the upgrade from `level` needs: 1 at level 0, the level at 1 and 2, 3 from level 3 on.
  static int NeedCardNumber(int level);
  /// Coins it costs: nothing for the unlock (level 0), else 20 × level + 10.
  static int NeedCoinNumber(int level);
  /// Coins one card of a full expert converts into: 5, 30, 50 by quality (5 for any other value).
  static int CardCoinRate(int quality);
  /// Skills raised by the expert's next upgrade: unlocking raises 1 (none for high quality),
  /// later upgrades 1 (2 for high quality).
  static int SkillRaiseCount(const Expert& expert);
  /// Up to `times` raises, each of a uniformly random skill below its maximum; stops early once
  /// every skill is full. Returns the index of each raised skill, in order.
  static std::vector<size_t> RaiseSkills(Expert& expert, int times);

  /// Unless ExpertManager::isUpEnough refuses (nothing then changes): consumes the cards needed
  /// (the total stays), adds a level, raises the skills, saves the card file, replaces the table
  /// entry and reports the upgrade. Returns the raised skills' indices.
  static std::optional<std::vector<size_t>> Upgrade(Expert& expert);
};

}  // namespace game
