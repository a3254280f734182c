// The category mode's view of the category content of the current question language, and whether the
// player has the mode at all (group "Category" of the category experiment). The content is loaded
// here when the boot has not loaded it yet.
#pragma once

#include <string>
#include <vector>

#include "game/content/GameData.h"

namespace game {

class CategoryModeData {
 public:
  /// The player is in the category experiment and its group is "Category".
  static bool enable();
  /// The current language's categories in list order.
  static const std::vector<std::string>& CategoryList();
  static const GameData::CategoryBanks& categoryDic();
  /// The category's unlock level in the current language; 1 for a category the list lacks.
  static int UnlockLevel(const std::string& category);
  /// Question records of the category in the current language.
  static int GetQuestCount(const std::string& category);
};

}  // namespace game
