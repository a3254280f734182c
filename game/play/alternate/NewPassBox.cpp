/*
 * Fills the ten-step bar and, when it is full, plays the opening: fade in, lid poses, coin pop,
 * payment and a return to empty. Every fill ends in Settle, which either opens the box or has the
 * success panel show its buttons. The panel calls InitBoxProgress while it is being prepared and
 * SetBoxProgress when it opens, so the bar travels only if the bonus counter has risen between the
 * two calls.
 */
#include "game/play/alternate/NewPassBox.h"

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/alternate/NewSuccessPanel.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

void ShowButtons() {
  if (NewSuccessPanel::single) NewSuccessPanel::single->ShowButton();
}

/// Never in category mode, where the panel has no strip.
void ShowRankPanel() {
  if (NewGameControl::single && NewGameControl::single->isCategoryMode) return;
  if (NewSuccessPanel::single) NewSuccessPanel::single->ShowRankPanel();
}

}  // namespace

void NewPassBox::ShowProgressText(int p) {
  if (progressText) progressText->text = FormatText("{0} / 10", {std::to_string(p)});
}

void NewPassBox::InitBoxProgress() {
  if (rewardText) rewardText->text = std::to_string(reward);
  progress = GameCommon::bonus() % kSteps;
  if (progressImg) progressImg->fillAmount = static_cast<float>(progress) / kSteps;
  ShowProgressText(progress);
}

void NewPassBox::SetBoxProgress() {
  // A remainder of 0 means a finished round, so it is drawn as a full bar: a counter of 20 gives
  // step 10 and opens the box, while 23 gives step 3.
  const int step = GameCommon::bonus() % kSteps;
  FillTo(step == 0 ? kSteps : step, 0.1f, 0.35f, true);
}

void NewPassBox::SetBoxProgress(int p) { FillTo(p, 0.0f, 0.25f, false); }

void NewPassBox::FillTo(int p, float delay, float duration, bool rankAfter) {
  // Set before the fill starts because Settle decides by this field, not by its argument.
  progress = p;
  if (!progressImg) {
    Settle(p, rankAfter);
    return;
  }
  StartSequence(FillFlow(p, delay, duration, rankAfter), "Fill");
}

engine::Sequence NewPassBox::FillFlow(int p, float delay, float duration, bool rankAfter) {
  const engine::Tween fill = engine::Tweens::FillAmount(*progressImg, static_cast<float>(p) / kSteps, duration)
                                 .Delay(delay)
                                 .Ease(engine::Ease::OutQuad);
  // A fill that is cut short settles nothing, so neither the box nor the buttons follow from it.
  if (co_await fill == engine::TweenEnd::Completed) Settle(p, rankAfter);
}

void NewPassBox::Settle(int p, bool rankAfter) {
  ShowProgressText(p);
  if (progress == kSteps) {
    ShowBox();
  } else {
    ShowButtons();
    if (rankAfter) ShowRankPanel();
  }
}

void NewPassBox::ShowBox() {
  if (canvasGroup) {
    canvasGroup->node().SetActive(true);
    canvasGroup->alpha = 0.0f;
    engine::Tweens::Fade(*canvasGroup, 1.0f, 0.25f).Delay(0.1f);
  }
  BoxAnim();
}

void NewPassBox::BoxAnim() { StartSequence(OpenSequence(), "BoxAnim"); }

engine::Sequence NewPassBox::OpenSequence() {
  for (const Frame& frame : boxSprite) {
    co_await engine::Wait(0.15);
    if (box) ApplyLidPose(*box, frame);
  }
  if (!coinObj) {
    GetReward();
    co_return;
  }
  const engine::Tween pop = engine::Tweens::Scale(*coinObj, 1.0f, 0.3f);
  if (co_await pop != engine::TweenEnd::Completed) co_return;
  // Runs at the same moment as AfterGetReward, so the big box fades out while the bar drains.
  Invoke("ResetBoxAnim", 0.5, [this] { ResetBoxAnim(); });
  GetReward();
}

void NewPassBox::GetReward() {
  GainCoins(reward, true);
  Invoke("AfterGetReward", 0.5, [this] { AfterGetReward(); });
}

void NewPassBox::AfterGetReward() {
  // This fill passes rankAfter as false, since the ranking strip is opened right here and must not
  // be opened again when the bar settles at 0.
  SetBoxProgress(0);
  ShowButtons();
  ShowRankPanel();
}

void NewPassBox::ResetBoxAnim() {
  // Coin and lid jump back to their closed state only after the fade has ended, when the jump
  // can't be seen.
  auto reset = [this] {
    if (coinObj) {
      coinObj->rect().localScale = {0.0f, 0.0f};
      coinObj->rect().anchoredPosition = {0.0f, 0.0f};
    }
    if (box && !boxSprite.empty()) ApplyLidPose(*box, boxSprite.front());
  };
  if (!canvasGroup) {
    reset();
    return;
  }
  engine::Tweens::Fade(*canvasGroup, 0.0f, 0.5f).OnComplete(reset);
}

void NewPassBox::Hide() {
  if (canvasGroup) canvasGroup->alpha = 0.0f;
}

}  // namespace game
