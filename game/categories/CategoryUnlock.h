// Whether a category of the current question language is open in category mode: the player's level
// reached its unlock level, or it was unlocked early with coins or an ad.
#pragma once

#include <string>

namespace game {

class CategoryUnlock {
 public:
  /// "ForceUnlock_{0}": 1 once the category was unlocked early.
  static std::string ForceUnlockKey(const std::string& category) { return "ForceUnlock_" + category; }

  /// Level ≥ the category's unlock level of the category list, or unlocked early. Reading stores
  /// false under the early-unlock key when it is absent. A category the list lacks is locked.
  static bool isUnlock(const std::string& category);
  /// Opens the category for good, whatever the level.
  static void UnlockCategory(const std::string& category);
};

}  // namespace game
