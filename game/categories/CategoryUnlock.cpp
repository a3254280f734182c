/*
 * Decides whether a category is open from two sources: the player's level against the category
 * list, and a stored early-unlock flag that overrides the level.
 */
#include "game/categories/CategoryUnlock.h"

#include "game/content/GameData.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {

bool CategoryUnlock::isUnlock(const std::string& category) {
  const bool forced = ReadInt(ForceUnlockKey(category), 0) == 1;
  const auto& levels = GameData::CategoryLevel();
  const auto it = levels.find(category);
  // Equality is enough: an unlock level of 12 opens at level 12.
  const bool reached = it != levels.end() && GameCommon::level() >= it->second;
  return reached || forced;
}

void CategoryUnlock::UnlockCategory(const std::string& category) { MPlayerPrefs::SetBool(ForceUnlockKey(category), true); }

}  // namespace game
