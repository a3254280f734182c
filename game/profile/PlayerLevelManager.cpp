/*
 * Stores the player level under one preference key and turns a level into its fame threshold,
 * reward and grade name; the lookups accept any level, even a negative one or one above the
 * tables.
 */
#include "game/profile/PlayerLevelManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {

int PlayerLevelManager::level() { return ReadInt(kPlayerLevelKey, kDefaultLevel); }

void PlayerLevelManager::SetPlayerLevel(int lev) { MPlayerPrefs::SetInt(kPlayerLevelKey, lev); }

int PlayerLevelManager::GetFameGrade(int lev) {
  if (lev >= static_cast<int>(fameGrade.size())) return kTopFameGrade;
  return fameGrade[static_cast<size_t>(std::max(lev, 0))];
}

const PlayerLevelManager::Reward& PlayerLevelManager::GetLevelReward(int lev) {
  return levelreward[static_cast<size_t>(std::clamp(lev, 0, static_cast<int>(levelreward.size()) - 1))];
}

const char* PlayerLevelManager::GetGradeName(int lev) {
  return GradeName[static_cast<size_t>(std::clamp(lev, 0, kLevelCount - 1))];
}

void PlayerLevelManager::InitLevel() {
  const int fame = GameCommon::fame();
  for (int i = 0; i < static_cast<int>(fameGrade.size()); ++i) {
    // Strictly above, so a fame equal to a threshold has passed it: 1000 skips 200 and 1000, stops
    // at 2500 and stores level 2.
    if (fameGrade[static_cast<size_t>(i)] > fame) {
      engine::Log::Debug("fame " + std::to_string(fame));
      SetPlayerLevel(i);
      return;
    }
  }
}

}  // namespace game
