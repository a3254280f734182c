/*
 * Shows the fame total against the threshold of the current player level and plays the credit of
 * newly earned fame. GetFame stores the new total and then starts GetFameAnim, which counts the
 * label, raises the level, sends out the icons and drops the counter back to its hidden layer. The
 * first display and the count share DrawFame, while the level itself lives in PlayerLevelManager
 * and is read anew for each drawing. AddFamePanel builds the counter and fills in the fields these
 * steps use.
 */
#include "game/outcome/FamePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/outcome/CounterLook.h"
#include "game/outcome/SuccessPanel.h"
#include "game/outcome/UpgradePanel.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr int kThresholdCount = static_cast<int>(PlayerLevelManager::fameGrade.size());

/// One step up when the fame reached the current level's threshold; returns whether it rose.
bool RiseWhenReached(int fame) {
  // Fame is a running total that the rise does not spend. With 250 fame against a threshold of 100
  // the level goes up by one and the 250 stay, so a further threshold already passed needs another
  // call.
  const int level = PlayerLevelManager::level();
  if (fame < PlayerLevelManager::GetFameGrade(level)) return false;
  PlayerLevelManager::SetPlayerLevel(level + 1);
  return true;
}

}  // namespace

void FamePanel::Awake() { single = this; }

void FamePanel::OnDestroy() {
  // A newer panel may already have taken `single`; clearing it then would cut that one off.
  if (single == this) single = nullptr;
}

void FamePanel::Start() {
  if (!KeepsDesignPlace()) PlaceOnWideCanvas(kWideX);
  // The integer overload can raise the level, so the badge is set after it and shows the resulting
  // level.
  SetFameText(GameCommon::fame(), PlayerLevelManager::GetFameGrade(PlayerLevelManager::level()));
  SetFameIcon();
}

void FamePanel::GetFame(int count, engine::Vec2 startPoint) {
  // Stored at once, so leaving the scene before the icons set off loses nothing.
  const int from = GameCommon::fame();
  GameCommon::SetFame(from + count);
  StartSequence(GetFameAnim(from, from + count, startPoint));
}

engine::Sequence FamePanel::GetFameAnim(int from, int to, engine::Vec2 startPoint) {
  co_await engine::Wait(kStartDelay);
  SetHighSorting();

  // Read before the rise below, so the running count keeps the old threshold even once the level
  // has gone up.
  const int grade = PlayerLevelManager::GetFameGrade(PlayerLevelManager::level());
  LabelCount label;
  label.from = static_cast<float>(from);
  label.to = static_cast<float>(to);
  label.delay = kCountDelay;
  label.interval = kCountInterval;
  label.show = [this, grade](float value) { SetFameText(value, grade); };
  // Both values are read again because the level may have risen since the count began. The cast
  // picks the overload that only draws, so the end of a count cannot raise the level.
  label.finish = [this] {
    SetFameText(static_cast<float>(GameCommon::fame()), PlayerLevelManager::GetFameGrade(PlayerLevelManager::level()));
    SetFameIcon();
  };
  StartSequence(CountLabel(std::move(label)));

  if (RiseWhenReached(GameCommon::fame())) {
    engine::Log::Debug("Open UpgradePanel");
    if (UpgradePanel::single) UpgradePanel::single->Open();
    SetFameIcon();
  }

  const CoinMaker maker = [this](engine::Node& at) -> Theme_CoinAnim& {
    Theme_FameAnim& star = fameimg(at);
    star.SetIcon();
    return star;
  };
  if (fameimg) {
    for (Theme_CoinAnim* star : Burst(maker, kBurstIcons, startPoint)) star->CollecteParabola(kCollectDip);
  }

  // Counted from the burst, so the counter goes back about 3.5 s after GetFame (0.85 + 2.65).
  co_await engine::Wait(kFlyInSeconds);
  // Over the classic success panel the counter stays in sight; the panel hides it when it closes.
  if (!(SuccessPanel::single && SuccessPanel::single->isShowing())) SetHideSorting();
}

void FamePanel::SetFameText(int fame, int levelGrade) {
  // Drawn after the rise, against the new level's threshold: the old one is already passed.
  if (RiseWhenReached(fame)) levelGrade = PlayerLevelManager::GetFameGrade(PlayerLevelManager::level());
  DrawFame(static_cast<float>(fame), levelGrade);
}

void FamePanel::SetFameText(float fame, int levelGrade) { DrawFame(fame, levelGrade); }

void FamePanel::DrawFame(float fame, int levelGrade) {
  const int level = PlayerLevelManager::level();
  engine::Log::Debug("PlayerLevel " + std::to_string(level));
  engine::Log::Debug("fameGrade " + std::to_string(kThresholdCount));
  const std::string shown = std::to_string(static_cast<int>(fame));
  const bool top = level >= kThresholdCount;
  if (fameText) fameText->text = top ? shown : shown + "/" + std::to_string(levelGrade);
  if (progress) {
    // The count can pass the old threshold: 110 against 100 gives 1.1, clamped to a full bar. A
    // threshold of zero is kept out of the division.
    progress->fillAmount =
        top || levelGrade <= 0 ? 0.0f : std::clamp(fame / static_cast<float>(levelGrade), 0.0f, 1.0f);
  }
}

void FamePanel::SetFameIcon() {
  if (!icon) return;
  if (const std::string* badge = Theme_FameAnim::PictureFor(levelicon, PlayerLevelManager::level()))
    icon->sprite = *badge;
}

FamePanel& AddFamePanel(engine::Node& parent, engine::Vec2 position, int themeId) {
  CounterBody body = AddCounterBody(parent, "Fame", position, themeId, CounterIcon::Fame);
  auto& panel = body.root->AddComponent<FamePanel>();
  body.Wire(panel);
  panel.fameText = body.number;
  panel.progress = body.bar;
  panel.icon = body.icon;
  panel.levelicon = LevelIcons();
  panel.fameimg = [](engine::Node& at) -> Theme_FameAnim& { return AddFlyingFame(at); };
  return panel;
}

}  // namespace game
