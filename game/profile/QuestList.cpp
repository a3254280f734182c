/*
 * Keeps a copy of the records it is given and feeds them to a recycling scroll list, which calls
 * back into Init by index as rows are bound.
 */
#include "game/profile/QuestList.h"

#include "engine/scene/Node.h"
#include "engine/ui/ScrollList.h"
#include "game/profile/QuestResultItem.h"
#include "game/profile/TagButton.h"

namespace game {

void QuestList::SetSwitch(bool on) {
  switchOn = on;
  node().SetActive(on);
  if (tagBtn) tagBtn->SetState(on);
}

void QuestList::OpenList(const QuestionList& list) {
  questList = list;
  // Without a scroll control the records are still stored, but no row shows them.
  if (!scrollControl) return;
  scrollControl->Open(item, static_cast<int>(questList.size()), kRowHeight, 0,
                      [this](engine::Node& row, int index) { Init(index, row); });
}

void QuestList::Init(int index, engine::Node& row) {
  if (index < 0 || static_cast<size_t>(index) >= questList.size()) return;
  if (auto* result = row.GetComponent<QuestResultItem>()) result->InitQuestItem(questList[static_cast<size_t>(index)]);
}

}  // namespace game
