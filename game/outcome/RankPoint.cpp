/*
 * Shows a category's points after an answer and pays for each full bar. An update reads the stored
 * total, turns it into the bar's value, fades the panel in and then fills the bar. When the fill
 * ends, a full bar leads to the energy payment and a delayed reset, while a lower value only hides
 * the panel after a pause. The count of seconds and fame runs beside the fill and touches nothing
 * but labels. `point` carries the value from step to step, so it is set before the fade starts.
 */
#include "game/outcome/RankPoint.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/content/GameData.h"
#include "game/i18n/PlaceholderText.h"
#include "game/outcome/EnergyPanel.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/shell/DialogLook.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr engine::Vec2 kPanelSize{820.0f, 250.0f};
constexpr int kSettlementSteps = 10;

}  // namespace

// With ten points per rank, 13 stored gives 3, 20 gives 10 and 0 stays 0. FillTo recognises a new
// rank by that full 10, so a plain remainder would never pay one.
int RankPoint::PointOnBar(int stored) {
  const int rest = stored % kPointsPerRank;
  return rest == 0 && stored > 0 ? kPointsPerRank : rest;
}

void RankPoint::InitRankPoint(const std::string& chosen) {
  category = chosen;
  if (categoryIcon) categoryIcon->sprite = GameData::GetCategoryIcon(category);
  // The check on `max` avoids a remainder by zero. A completed rank starts empty here: 20 stored
  // gives 0, where PointOnBar gives 10.
  point = max > 0 ? GameCommon::GetCategoryPoint(category) % max : 0;
  if (rankProgress) rankProgress->fillAmount = static_cast<float>(point) / kPointsPerRank;
  SetLabel(point);
}

void RankPoint::SetLabel(int shown) {
  if (jindu) jindu->text = FormatText("{0} / {1}", {std::to_string(shown), std::to_string(max)});
}

void RankPoint::FillTo(float duration) {
  if (!rankProgress) return;
  engine::Tweens::FillAmount(*rankProgress, static_cast<float>(point) / kPointsPerRank, duration)
      .Ease(engine::Ease::OutQuad)
      .OnComplete([this] {
        SetLabel(point);
        if (point == kPointsPerRank) {
          OnRankUp();
        } else {
          Invoke("Hide", kHideAfter, [this] { Hide(); });
        }
      });
}

void RankPoint::UpdateRankPoint(int seconds) {
  if (restTime) restTime->text = std::to_string(seconds);
  if (fameText) fameText->text = "0";
  const int stored = GameCommon::GetCategoryPoint(category);
  std::string line = category;
  line.append(" ").append(std::to_string(stored));
  engine::Log::Debug(line);
  point = PointOnBar(stored);
  // A hide still pending from the previous answer would blank the panel in the middle of this one.
  CancelInvoke("Hide");
  if (canvasGroup) {
    engine::Tweens::Fade(*canvasGroup, 1.0f, kFadeIn).OnComplete([this, seconds] {
      StartSequence(Settlement(seconds), "Settlement");
      FillTo(kFillSeconds);
    });
  }
}

void RankPoint::UpdateRankPoint() {
  point = PointOnBar(GameCommon::GetCategoryPoint(category));
  CancelInvoke("Hide");
  if (canvasGroup) engine::Tweens::Fade(*canvasGroup, 1.0f, kFadeIn).OnComplete([this] { FillTo(kFadeIn); });
}

engine::Sequence RankPoint::Settlement(int seconds) {
  // For 25 seconds d is 2.5: step 1 shows 23 left and 1 fame, step 8 shows 5 and 10. The last step
  // writes the exact ends, 0 and 12, so rounding never shows.
  const float d = static_cast<float>(seconds) / kSettlementSteps;
  for (int i = 0; i < kSettlementSteps; ++i) {
    const bool last = i == kSettlementSteps - 1;
    const int gone = static_cast<int>(d * static_cast<float>(i));
    if (restTime) restTime->text = std::to_string(last ? 0 : seconds - gone);
    if (fameText) fameText->text = std::to_string(last ? seconds / 2 : gone / 2);
    if (!last) co_await engine::Wait(kCountStep);
  }
}

void RankPoint::OnRankUp() {
  // Paid through the counter, which stores first; flushed so a killed app keeps the energy it showed.
  if (EnergyPanel::single) {
    EnergyPanel::single->AddEnergy(kRankUpEnergy, false);
  } else {
    // Without an energy counter in the scene the reward goes straight to the stored state.
    GameCommon::AddEnergy(kRankUpEnergy);
  }
  engine::Store::Current().Flush();
  // FillTo schedules no hide on this path; Reset hides the panel once the full bar has been seen.
  Invoke("Reset", kResetAfter, [this] { Reset(); });
  AnalyticsMsg::Report_RankUp(category);
}

void RankPoint::Reset() {
  engine::Log::Debug("Reset");
  point = 0;
  if (rankProgress) rankProgress->fillAmount = 0.0f;
  SetLabel(0);
  Hide();
}

void RankPoint::Hide() {
  if (canvasGroup) canvasGroup->alpha = 0.0f;
}

RankPoint& AddRankPoint(engine::Node& parent, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = parent.AddChild("RankPoint");
  root.rect().sizeDelta = kPanelSize;
  auto& group = root.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  // Touches pass through to whatever lies under the panel, even while it is visible.
  group.blocksRaycasts = false;
  AddRoundedBox(root, "Plate", {0.0f, 0.0f}, kPanelSize, 48.0f, look.card);
  auto& rank = root.AddComponent<RankPoint>();
  rank.canvasGroup = &group;
  rank.categoryIcon = &AddImage(root, "Icon", "", {-320.0f, 40.0f}, {120.0f, 120.0f}, engine::Color::White(), true);
  const StepBar bar = AddStepBar(root, {70.0f, 40.0f}, 560.0f, look);
  rank.rankProgress = bar.fill;
  rank.jindu = bar.label;
  AddImage(root, "ClockIcon", "ui/clock_0", {-230.0f, -70.0f}, {70.0f, 70.0f}, engine::Color::White(), true);
  rank.restTime = &AddText(root, "RestTime", "0", {-120.0f, -70.0f}, {140.0f, 70.0f}, 48, look.text);
  AddImage(root, "FameIcon", "counters/fame_0", {110.0f, -70.0f}, {80.0f, 80.0f}, engine::Color::White(), true);
  rank.fameText = &AddText(root, "Fame", "0", {220.0f, -70.0f}, {140.0f, 70.0f}, 48, look.text);
  return rank;
}

}  // namespace game
