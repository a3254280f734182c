/*
 * Runs the expert button of a classic level: it guards the press, opens the expert panel with the
 * clock paused, and sorts the experts that can help. GameControl drives it, calling OnNewLevel
 * once the category is known and OnNewQuestion after a question is read. The panel builds its rows
 * from the unlock and locked lists made here, so these must be filled first.
 */
#include "game/play/classic/ExpertCaller.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/experiments/ExpertTest.h"
#include "game/experiments/TestManager.h"
#include "game/experts/ExpertManager.h"
#include "game/play/classic/ExpertPanel.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

int ExpertCaller::price() {
  return TestManager::hasPriceTest() && TestManager::priceTestId() == 1 ? kCheapPrice : kPrice;
}

bool ExpertCaller::FirstCallIsFree() { return !MPlayerPrefs::HasKey(kFirstUseKey); }

void ExpertCaller::Awake() {
  single = this;
  BoosterBtn::Awake();
}

void ExpertCaller::OnDestroy() {
  if (single == this) single = nullptr;
}

void ExpertCaller::OnEnable() {
  // SetPrice comes first, so that hiding the price for the "NotLimited" group has the last word.
  SetPrice();
  if (ExpertTest::GetItemType() == "NotLimited" && priceObj) priceObj->SetActive(false);
}

BoosterBtn::Tag ExpertCaller::PriceTag() const { return FirstCallIsFree() ? Tag::Free : Tag::Price; }

void ExpertCaller::OnClickHelp() {
  GameControl* game = GameControl::single;
  if (!game) return;
  if (!game->isStart) {
    engine::Log::Debug("not start until");
    return;
  }
  // Opening the panel does not set `used` here, so a panel closed without a call can be opened
  // again on the same question.
  if (used || game->isAnswered) return;
  if (PanelManager::single) PanelManager::single->OpenExpertPanel();
  AudioManager::Play(&AudioManager::click);
  game->timePause(true);
}

void ExpertCaller::SetUsed() { used = true; }

void ExpertCaller::OnNewQuestion() {
  used = false;
  SetPrice();
  if (ExpertTest::GetItemType() == "NotLimited" && priceObj) priceObj->SetActive(false);
}

void ExpertCaller::OnNewLevel(const std::string& category) {
  Category = category;
  // The order matters: Reset drops the rows of the old experts, GetExpertList reads the Category
  // set above, and Init copies the new lists.
  if (ExpertPanel::single) ExpertPanel::single->Reset();
  GetExpertList();
  if (ExpertPanel::single) ExpertPanel::single->Init();
}

void ExpertCaller::GetExpertList() {
  experts.clear();
  unlock.clear();
  locked.clear();
  auto& table = ExpertManager::ExpertList_name_expert();
  const auto& byQuality = ExpertManager::ExpertList_quality_name();
  for (const auto& names : byQuality) {
    for (const std::string& name : names) {
      auto it = table.find(name);
      if (it == table.end()) continue;
      // The lists keep pointers into the manager's table, so they hold only as long as its entries
      // stay in place.
      Expert& expert = it->second;
      const Skill* skill = expert.GetSkill(Category);
      if (!skill) continue;
      // Level 0 means not owned. An owned expert whose skill is still at level 0 goes into neither
      // list.
      if (expert.level != 0) {
        if (skill->level > 0) unlock.push_back(&expert);
      } else {
        locked.push_back(&expert);
      }
    }
  }
  RankExpertSkillLevel(unlock, Category);
  experts = unlock;
  experts.insert(experts.end(), locked.begin(), locked.end());
}

void ExpertCaller::RankExpertSkillLevel(std::vector<Expert*>& list, const std::string& skill) {
  auto levelOf = [&skill](const Expert* expert) {
    const Skill* s = expert->GetSkill(skill);
    return s ? s->level : 0;
  };
  // A bubble sort that swaps only on a strictly lower level, so equal levels keep catalogue order.
  for (size_t pass = 0; pass + 1 < list.size(); ++pass) {
    // Each pass sinks the lowest remaining level to the end, so the next can stop one place
    // earlier: levels 1, 3, 2 become 3, 1, 2 and then 3, 2, 1 within the first pass.
    for (size_t i = 0; i + 1 < list.size() - pass; ++i) {
      if (levelOf(list[i]) < levelOf(list[i + 1])) std::swap(list[i], list[i + 1]);
    }
  }
}

}  // namespace game
