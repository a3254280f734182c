/*
 * Answers questions about the category content held by GameData and keeps no state of its own; the
 * content getters run EnsureLoaded first, so callers need no loading step.
 */
#include "game/categories/CategoryModeData.h"

#include "game/experiments/CategoryTest.h"

namespace game {
namespace {

// Empty means not loaded: a filled container is left alone, and one that stays empty after loading
// is loaded again on the next call.
void EnsureLoaded() {
  if (GameData::Language_categoryList.empty()) GameData::LoadCategoryList();
  if (GameData::language_CategoryDic.empty()) GameData::LoadCategoryDic();
}

}  // namespace

bool CategoryModeData::enable() { return CategoryTest::hasTest() && CategoryTest::GetType() == "Category"; }

const std::vector<std::string>& CategoryModeData::CategoryList() {
  EnsureLoaded();
  return GameData::CategoryList();
}

const GameData::CategoryBanks& CategoryModeData::categoryDic() {
  EnsureLoaded();
  return GameData::categoryDic();
}

int CategoryModeData::UnlockLevel(const std::string& category) {
  EnsureLoaded();
  const auto& levels = GameData::CategoryLevel();
  const auto it = levels.find(category);
  return it == levels.end() ? 1 : it->second;
}

int CategoryModeData::GetQuestCount(const std::string& category) {
  EnsureLoaded();
  return GameData::GetQuestCount(category);
}

}  // namespace game
