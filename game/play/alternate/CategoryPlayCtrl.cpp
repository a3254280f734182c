#include "game/play/alternate/CategoryPlayCtrl.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/content/GameData.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/profile/RecordData.h"
#include "game/state/GameCommon.h"

namespace game {

void CategoryPlayCtrl::SetCategory(const std::string& selected_category, bool ismode) {
  category = selected_category;
  isCategoryMode = ismode;
}

bool CategoryPlayCtrl::ReadQuestion() {
  if (!gameControl) return false;
  const auto& banks = GameData::categoryDic();
  const auto bank = banks.find(category);
  CategoryDic = bank != banks.end() ? bank->second : QuestionList{};
  const int stored = std::max(GameCommon::GetQuestionIndex(category), 0);
  const int count = static_cast<int>(CategoryDic.size());
  // A used-up bank goes on with a draw from the level position's slice, as the list does.
  gameControl->index = stored < count ? stored : LevelControl::DrawExhaustedIndex(count, gameControl->answer_count);
  if (!gameControl->SetQuestion(CategoryDic, gameControl->index, true)) return false;
  engine::Log::Debug("#" + category + std::to_string(gameControl->index));
  GameCommon::SetQuestionIndex(category, stored + 1);
  RecordData::SetQuestionAnswered(RecordData::QUEST_ANSWERED() + 1);
  return true;
}

}  // namespace game
