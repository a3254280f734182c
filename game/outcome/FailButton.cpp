/*
 * Runs the retry-or-home row from the moment it is switched on. Enabling it starts the pulse and
 * fade, moves the counters, may ask for an interstitial and settles the price; disabling stops the
 * pulse and brings back the booster bar and the clock. A retry resets the running level and
 * switches the row off, but the classic one first compares the coins held with the price that
 * SetPrice left at the last showing.
 */
#include "game/outcome/FailButton.h"

#include "game/outcome/GetMoneyPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ads/AdManager.h"
#include "game/experiments/FreeCoinsTest.h"
#include "game/experiments/TestManager.h"
#include "game/outcome/CoinPanel.h"
#include "game/play/CoinPayment.h"
#include "game/play/LevelControl.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseTime = 1.2f;
constexpr float kFadeIn = 0.5f;

void ClockToHidden() {
  if (Clock::single) Clock::single->SetHideSorting();
}

void ClockToNormal() {
  if (Clock::single) Clock::single->SetNormalSorting();
}

void SetActive(engine::Node* node, bool active) {
  if (node) node->SetActive(active);
}

/// Short of coins for a retry: the free-coins offer for its experiment group, else the shop's coin page.
void OfferCoins() {
  PanelManager* manager = PanelManager::single;
  if (!manager) return;
  if (FreeCoinsTest::GetType() == "Change") {
    GetMoneyPanel::Open();
  } else {
    ShoppingPanel::OpenOn(ShopPage::Coins);
  }
}

}  // namespace

void FailButton::SetButtons(engine::Button& retryButton, engine::Button& homeButton) {
  retry = &retryButton.node();
  // Dropping the old subscriptions first keeps a second call from leaving two handlers on one
  // click.
  clicks_.clear();
  clicks_.push_back(retryButton.onClick.Subscribe([this] {
    if (GameControl::single) {
      TryAgain();
    } else {
      TryAgain_New();
    }
  }));
  clicks_.push_back(homeButton.onClick.Subscribe([this] { Home(); }));
}

void FailButton::OnEnable() {
  if (retry) {
    // Back to full size first, as a pulse stopped midway can leave the button enlarged.
    retry->rect().localScale = {1.0f, 1.0f};
    tween.Kill();
    tween = engine::Tweens::Scale(*retry, kPulseScale, kPulseTime).Ease(ease).Loops(-1);
  }
  engine::Log::Debug("play anim");
  SetActive(daoju, false);
  if (auto* group = GetComponent<engine::CanvasGroup>()) {
    group->alpha = 0.0f;
    engine::Tweens::Fade(*group, 1.0f, kFadeIn);
  }
  if (CoinPanel::single) CoinPanel::single->SetNormalSorting();
  ClockToHidden();
  ShowInterstitial();
  SetPrice();
}

void FailButton::OnDisable() {
  SetActive(daoju, true);
  ClockToNormal();
  tween.Kill();
}

void FailButton::ShowInterstitial() {
  GameCommon* state = GameCommon::single;
  // Both limits are strict: exactly 30 seconds, or level 3, asks for nothing, while 31 seconds on
  // level 4 does.
  if (!state || state->CountGiveUpTime() <= kInterstitialGap || GameCommon::level() <= kInterstitialFromAbove) return;
  AskInterstitial("failed");
  state->ResetGiveUpTime();
}

void FailButton::SetPrice() {
  // A retry without price labels leaves here with price unchanged; the free TryAgain_New does not
  // read it.
  if (!retry20 || !retry15) return;
  const LevelControl* level = LiveLevel();
  const int answerCount = level ? level->answer_count : 1;
  const int group = TestManager::hasRetryTest() ? TestManager::retryTestId() : 0;
  // Group 1 pays 15 for answer counts up to 2 and 20 from 3 on, group 2 the reverse, and group 0,
  // which stands for no test, pays 20. With no live level the count is taken as 1.
  const bool cheap = (group == 1 && answerCount < 3) || (group == 2 && answerCount > 2);
  retry15->SetActive(cheap);
  retry20->SetActive(!cheap);
  price = cheap ? kCheapPrice : kPrice;
}

void FailButton::TryAgain() {
  GameControl* level = GameControl::single;
  // Tested before anything changes, so a player who is short keeps the row and can press again
  // after the offer. Holding exactly the price is enough.
  if (GameCommon::totalCoin() < price) {
    OfferCoins();
    return;
  }
  SetActive(daoju, true);
  PayCoins(price);
  if (level) level->Reset();
  node().SetActive(false);
  if (level) level->Rolling();
  ClockToNormal();
  if (CoinPanel::single) CoinPanel::single->SetHideSorting();
  AudioManager::Play(&AudioManager::playbtnclick);
}

void FailButton::TryAgain_New() {
  SetActive(daoju, true);
  if (NewGameControl* level = NewGameControl::single) {
    level->Reset();
    level->InitTrivia();
  }
  node().SetActive(false);
  ClockToNormal();
  AudioManager::Play(&AudioManager::playbtnclick);
}

void FailButton::Home() {
  if (CutAnim::single) CutAnim::single->LoadScene_Start();
  AudioManager::Play(&AudioManager::click);
}

}  // namespace game
