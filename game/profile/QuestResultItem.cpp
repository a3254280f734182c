/*
 * Binds a list row to one answered question and opens the review panel on a tap. The row keeps its
 * own copy of the record, replaced at each bind, so a recycled row opens the question it shows
 * now.
 */
#include "game/profile/QuestResultItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/QuestData.h"
#include "game/profile/NQuestPanel.h"
#include "game/shell/AudioManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

/// Category-bank records: id, picture, question, four answers.
constexpr size_t kBankRecordFields = 7;

}  // namespace

size_t QuestResultItem::QuestionField(const QuestionRecord& record) {
  return record.size() >= kBankRecordFields ? 2 : 1;
}

void QuestResultItem::InitQuestItem(const QuestionRecord& record) {
  questData = record;
  if (quest) {
    quest->text = record.Text(QuestionField(record));
    quest->alignment =
        GameCommon::language() == "Arabic" ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
  }
  // The mark is looked up by the record's first field while binding, so a newer answer shows only
  // after the row is bound again.
  if (result) result->color = QuestData::GetResult(record.Text(0)) ? rightImg : wrongImg;
}

void QuestResultItem::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

void QuestResultItem::OnClick() {
  AudioManager::Play(&AudioManager::click);
  if (!NQuestPanel::single) return;
  // The panel is filled before it is opened.
  NQuestPanel::single->SetQuestPanel(questData);
  NQuestPanel::single->Open();
}

}  // namespace game
