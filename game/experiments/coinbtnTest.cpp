/*
 * Runs the success panel's offer of a rewarded video beside a continue button. ShowButton resets
 * the look, starts an endless pulse and fades the group in; that fade's start callback reopens the
 * offer by clearing taken and rewarded. Pressing the video button sets taken, and continuing sets
 * rewarded as well, then fades the group out and lets SuccessPanel show its progress.
 * AddCoinBtnTest builds and wires the nodes and leaves the root inactive until ShowButton.
 */
#include "game/experiments/coinbtnTest.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/outcome/SuccessPanel.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {
constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 1.2f;
constexpr float kGroupFade = 0.25f;
constexpr float kGroupDelay = 2.0f;
constexpr float kTimesFade = 0.35f;
constexpr float kTimesDelay = 0.25f;
}  // namespace

void coinbtnTest::ShowButton() {
  if (!button || !group) return;
  button->rect().localScale = {1.0f, 1.0f};
  if (times) times->color.a = 0.0f;
  // The pulse loops forever, so an earlier one must be ended before a new one starts, or two would
  // drive the same scale.
  pulse_.Kill();
  pulse_ = engine::Tweens::Scale(*button, kPulseScale, kPulseTime).Ease(engine::Ease::OutSine).Loops(-1, engine::LoopType::Yoyo);
  group->alpha = 0.0f;
  node().SetActive(true);
  engine::Tweens::Fade(*group, 1.0f, kGroupFade).Delay(kGroupDelay).OnStart([this] {
    // Video availability is checked in this callback rather than when ShowButton is called.
    // Counted from here, the times text waits 0.25 s and fades for 0.35 s, so it is full at 0.6 s,
    // after the group's own 0.25 s fade.
    SetButton();
    taken = false;
    rewarded = false;
    if (times) engine::Tweens::Fade(*times, 1.0f, kTimesFade).Delay(kTimesDelay);
  });
}

void coinbtnTest::SetTime(int t) {
  if (times) times->text = FormatText(LanguageService::GetStringByKey("{0} TIMES", "×{0} COINS"), {std::to_string(t)});
}

// Without a loaded video only the continue button remains. SetNormal undoes the grey left by a
// press in an earlier showing.
void coinbtnTest::SetButton() {
  if (!button) return;
  const bool video = AdManager::rewardedAdIsLoaded();
  button->SetActive(video);
  if (video && color) color->SetNormal();
}

void coinbtnTest::OnClickCoinAD() {
  if (taken || !AdManager::rewardedAdIsLoaded()) return;
  pulse_.Kill();
  if (button) button->rect().localScale = {1.0f, 1.0f};
  // Set before the ad is requested, so a further press stops at the check above.
  taken = true;
  AdManager::UserChoseToWatchAd(kRewardType);
  if (color) color->SetGrey();
}

void coinbtnTest::OnClickContinue() { HideButton(); }

// The rewarded flag lets this run once per showing, so progress is not started twice. Setting
// taken too makes the video button refuse presses during the fade.
void coinbtnTest::HideButton() {
  if (rewarded || !group) return;
  taken = true;
  rewarded = true;
  engine::Tweens::Fade(*group, 0.0f, kGroupFade).OnStart([this] {
    if (button) button->SetActive(false);
    if (SuccessPanel::single) SuccessPanel::single->ShowProgress();
  });
}

void coinbtnTest::OnDisable() { pulse_.Kill(); }

// Both handlers capture this, so their subscriptions are kept in the component's own members.
void coinbtnTest::SetButtons(engine::Button& video, engine::Button& next) {
  videoClick_ = video.onClick.Subscribe([this] { OnClickCoinAD(); });
  nextClick_ = next.onClick.Subscribe([this] { OnClickContinue(); });
}

coinbtnTest& AddCoinBtnTest(engine::Node& contents, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = contents.AddChild("CoinBtnTest");
  root.rect().anchoredPosition = {0.0f, -430.0f};
  root.rect().sizeDelta = {700.0f, 300.0f};
  auto& group = root.AddComponent<engine::CanvasGroup>();
  engine::Button& video = AddDialogButton(root, "Video", "", {0.0f, 60.0f}, {520.0f, 130.0f}, ButtonKind::Primary, look);
  AddImage(video.node(), "Icon", "settings/video", {-190.0f, 0.0f}, {80.0f, 80.0f}, look.primaryText);
  engine::Text& times = AddText(video.node(), "Times", "", {40.0f, 0.0f}, {380.0f, 110.0f}, 52, look.primaryText);
  engine::Button& next = AddDialogButton(root, "Continue", LanguageService::GetStringByKey("fail_continue", "Continue"),
                                         {0.0f, -90.0f}, {360.0f, 110.0f}, ButtonKind::Secondary, look);
  auto& offer = root.AddComponent<coinbtnTest>();
  offer.group = &group;
  offer.button = &video.node();
  offer.color = &AddGreyLook(video, engine::Color::Hex(0x9a96a8));
  offer.times = &times;
  offer.SetButtons(video, next);
  root.SetActive(false);
  return offer;
}

}  // namespace game
