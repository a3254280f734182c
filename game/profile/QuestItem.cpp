/*
 * Draws one row of a category's question list and opens its review. SetQuestion compares the row's
 * index with the category's next question: rows before it show their text and result, the next one
 * shows masked, later ones are hidden. OnClickShow works from the category and index that
 * SetQuestion stored, so SetQuestion has to come first.
 */
#include "game/profile/QuestItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/content/GameData.h"
#include "game/profile/NQuestPanel.h"
#include "game/shell/AudioManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

/// The stored results of a category question.
constexpr int kRight = 1;
constexpr int kWrong = 2;
/// Field 3 of a category-bank record.
constexpr size_t kQuestionField = 2;

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void QuestItem::SetQuestion(int index, const std::string& selected) {
  engine::Log::Debug("SetQuest");
  category = selected;
  questIndex = index;
  const int next = GameCommon::GetQuestionIndex(category);
  const QuestionList& bank = GameData::Bank(category);
  // A negative index wraps to a huge size_t and fails the bounds test, so it counts as unread.
  const bool read = index < next && static_cast<size_t>(index) < bank.size();
  if (!read) {
    engine::Log::Debug("LOCKED " + std::to_string(index));
    // With next = 3, row 3 stays visible as the masked one and row 4 is hidden.
    node().SetActive(index == next);
    Show(lockObj, true);
    Show(unlockObj, false);
    Show(iconMark, false);
    if (questText) questText->text = kMasked;
    return;
  }
  engine::Log::Debug("UNLOCKED " + std::to_string(index));
  node().SetActive(true);
  Show(unlockObj, true);
  Show(lockObj, false);
  if (questText) questText->text = bank[static_cast<size_t>(index)].Text(kQuestionField);
  const int result = GameCommon::GetQuestionResult(category, index);
  Show(iconMark, true);
  Show(rightMark, result == kRight);
  Show(wrongMark, result == kWrong);
  // A result other than 1 or 2 lands here, so a read row shows just one of the three marks.
  Show(noansMark, result != kRight && result != kWrong);
}

void QuestItem::OnClickShow() {
  // The masked next question has nothing to review.
  if (questIndex >= GameCommon::GetQuestionIndex(category)) return;
  const QuestionList& bank = GameData::Bank(category);
  if (static_cast<size_t>(questIndex) >= bank.size() || !NQuestPanel::single) return;
  AudioManager::Play(&AudioManager::click);
  // The panel is filled before it opens, so it does not come up with the previous question.
  NQuestPanel::single->SetQuestPanel(bank[static_cast<size_t>(questIndex)]);
  NQuestPanel::single->Open();
  AnalyticsMsg::Report_ProfileQuest(category);
}

void QuestItem::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClickShow(); });
}

}  // namespace game
