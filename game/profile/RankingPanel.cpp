/*
 * Plays the player's climb on the ranking ladder. InitRankPanel opens the list at the stored
 * place, then ShowFakeObject saves the improved place and lifts a floating copy of the player's
 * row. Climb scrolls the list beneath that copy, and MoveUnderList sets it down while the passed
 * rows slide one place lower. The steps share start, target and nowRankIndex, and they are chained
 * by tween callbacks, so each relies on the one before having finished. While autoChange is false,
 * the list rows are bound as competitors and LateUpdate controls their visibility.
 */
#include "game/profile/RankingPanel.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/profile/RankData.h"
#include "game/profile/RankItem.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr float kShortClimb = 0.5f;
constexpr float kLongClimb = 1.0f;
/// A climb of fewer places than this scrolls in kShortClimb.
constexpr int kShortClimbPlaces = 11;
constexpr double kSettleDelay = 0.05;
constexpr float kSlideTime = 0.3f;

RankItem* ItemOf(engine::Node* row) { return row ? row->GetComponent<RankItem>() : nullptr; }

}  // namespace

void RankingPanel::Awake() {
  SceneSingle::Awake();
  if (NewGameControl::single && NewGameControl::single->isCategoryMode) node().SetActive(false);
}

void RankingPanel::OnDisable() {
  if (group) group->alpha = 0.0f;
}

void RankingPanel::InitRankPanel() {
  nowRankIndex = RankData::GetNowRankIndex();
  // Near the top of the ladder there are too few rows to put above the player; this floor keeps
  // the first index passed to Open from going below zero.
  target = nowRankIndex <= kRowsAbove ? kRowsAbove + 1 : nowRankIndex;
  node().SetActive(true);
  // The window opens with the player's row in its third place.
  scrollControl->Open(rankItem, listCount, kRowHeight, target - 1 - kRowsAbove,
                      [this](engine::Node& row, int index) { Init(index, row); });
  isInit = true;
  // The rows are fetched after Open, and the searches and slides below all work on this list.
  childList = scrollControl->rows();
  if (!group) {
    ShowFakeObject();
    return;
  }
  group->alpha = 0.0f;
  engine::Tweens::Fade(*group, 1.0f, kFadeIn).OnComplete([this] { ShowFakeObject(); });
}

void RankingPanel::Init(int index, engine::Node& row) {
  if (index > listCount) return;
  if (RankItem* item = ItemOf(&row)) item->Init(index, nowRankIndex, autoChange);
}

RankItem* RankingPanel::RowInSlot(int slot) const {
  if (!scrollControl) return nullptr;
  // The first bound index counts from 0 and positions from 1, hence the added one.
  return RowAt(scrollControl->firstBoundIndex() + slot + 1);
}

RankItem* RankingPanel::RowAt(int position) const {
  // Rows are recycled, so their order in childList says nothing about position; the bound index
  // has to be compared.
  for (engine::Node* row : childList) {
    RankItem* item = ItemOf(row);
    if (item && item->index + 1 == position) return item;
  }
  return nullptr;
}

void RankingPanel::ShowFakeObject() {
  // The new place is stored before any animation starts, so it holds even if the panel closes
  // midway.
  RankData::UpdateRankPoint(GameCommon::level());
  target = RankData::GetNowRankIndex();
  start = nowRankIndex;
  // A climb from 500 to 490 is 10 places and takes the short time; from 500 to 489 it is 11 and
  // takes the long one.
  dt = std::abs(start - target) < kShortClimbPlaces ? kShortClimb : kLongClimb;
  if (start == target) return;
  RankItem* own = RowAt(nowRankIndex);
  if (!fakeObj) {
    // Beyond the list's rows the player has no row to lift: the stored position has improved anyway.
    if (!own) return;
    fakeObj = &node().AddChild("FakeRow");
    fakeObj->rect().sizeDelta = own->node().Size();
    if (rankItem) rankItem(*fakeObj);
  }
  if (!own) return;
  fakeObj->SetWorldPosition(own->node().WorldBounds().Center());
  if (RankItem* copy = ItemOf(fakeObj)) {
    // The copy is reused between showings, and Init would skip an index it already has; -1 forces
    // the repaint. Passing true gives it the player's look whatever autoChange says.
    copy->index = -1;
    copy->Init(own->index, nowRankIndex, true);
  }
  own->SetActiveAlpha(false);
  targetItem = &own->node();
  fakeObj->SetActive(true);
  fakeObj->rect().localScale = {1.0f, 1.0f};
  engine::Tweens::Scale(*fakeObj, kLift, kLiftTime).OnComplete([this] { Climb(); });
}

void RankingPanel::Climb() {
  // The same placement as at opening: the target row ends with kRowsAbove rows over it, beneath
  // the floating copy.
  const float to = static_cast<float>(target) * kRowHeight - static_cast<float>(kRowsAbove + 1) * kRowHeight;
  engine::Tweens::To([this] { return scrollControl->contentPosition(); },
                     [this](float at) { scrollControl->ScrollTo(at); }, to, dt)
      .OnUpdate([this] {
        // From the first scroll step, newly bound rows are painted as competitors, so no second
        // player's row appears under the copy.
        autoChange = false;
        const RankItem* third = RowInSlot(kRowsAbove);
        // The row's 0-based index equals the place just above it. Taking the larger of that and
        // target makes the number follow the scroll without running past the final place.
        nowRankIndex = third && target < third->index ? third->index : target;
        if (RankItem* copy = ItemOf(fakeObj)) copy->RefreshIndex(nowRankIndex - 1);
      })
      .OnComplete([this] {
        nowRankIndex = target;
        Invoke("MoveUnderList", kSettleDelay, [this] { MoveUnderList(); });
      });
}

void RankingPanel::HideFakeObject() {
  // Stops LateUpdate from setting the alpha, so the rows made visible below stay visible.
  autoChange = true;
  for (engine::Node* row : childList) {
    if (RankItem* item = ItemOf(row)) item->SetActiveAlpha(true);
  }
  if (!fakeObj) return;
  engine::Tweens::Scale(*fakeObj, 1.0f, kLiftTime);
  if (RankItem* copy = ItemOf(fakeObj)) copy->RefreshIndex(nowRankIndex - 1);
}

void RankingPanel::MoveUnderList() {
  HideFakeObject();
  for (engine::Node* row : childList) {
    RankItem* item = ItemOf(row);
    // For a climb from 20 to 15, the rows at 15 to 19 move down to 16 to 20, which frees place 15
    // for the copy and fills the player's old one.
    if (!item || item->index + 1 < nowRankIndex || item->index + 1 >= start) continue;
    engine::Tweens::MoveY(*row, row->rect().anchoredPosition.y - kRowHeight, kSlideTime).OnComplete([item] {
      // Only the number changes after the slide; the competitor keeps the name and flag it had.
      item->RefreshIndex(item->index + 1);
    });
  }
}

void RankingPanel::LateUpdate() {
  if (autoChange || !scrollControl) return;
  // The player's old row stays hidden while it is still near the window's top.
  const bool nearStart = scrollControl->startIndex() - scrollControl->firstBoundIndex() < kRowsAbove + 1;
  for (engine::Node* row : childList) {
    RankItem* item = ItemOf(row);
    // The alpha is set on every row each frame, because a row hidden as the old place may since
    // have been recycled for another position and must show again.
    if (item) item->SetActiveAlpha(!(nearStart && item->index + 1 == start));
  }
}

}  // namespace game
