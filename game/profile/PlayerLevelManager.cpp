/*
 * Keeps the player level in the preferences and gives the fame needed to leave a level.
 */
#include "game/profile/PlayerLevelManager.h"

#include <algorithm>

#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {

int PlayerLevelManager::level() { return ReadInt(kPlayerLevelKey, kDefaultLevel); }

void PlayerLevelManager::SetPlayerLevel(int lev) { MPlayerPrefs::SetInt(kPlayerLevelKey, lev); }

int PlayerLevelManager::GetFameGrade(int lev) {
  // From level 7 on there is no entry; together with the clamp below, the index stays within 0 to
  // 6.
  if (lev >= static_cast<int>(fameGrade.size())) return kTopFameGrade;
  return fameGrade[static_cast<size_t>(std::max(lev, 0))];
}

}  // namespace game
