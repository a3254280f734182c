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
  // SetQuestion takes what it needs from the record, so the stored bank is read in place.
  const QuestionList& bank = GameData::Bank(category);
  const int stored = std::max(GameCommon::GetQuestionIndex(category), 0);
  // A used-up bank goes on with a draw from the level position's slice, as the list does.
  gameControl->index = LevelControl::PositionToRead(stored, static_cast<int>(bank.size()), gameControl->answer_count);
  if (!gameControl->SetQuestion(bank, gameControl->index, true)) return false;
  engine::Log::Debug("#" + category + std::to_string(gameControl->index));
  GameCommon::SetQuestionIndex(category, stored + 1);
  RecordData::SetQuestionAnswered(RecordData::QUEST_ANSWERED() + 1);
  return true;
}

}  // namespace game
