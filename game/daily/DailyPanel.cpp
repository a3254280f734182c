/*
 * Drives the sign-in calendar: Show prepares the cells and buttons and opens the panel on a new
 * day, and SignIn stores the day and then pays the coins in a timed sequence. A finished video
 * only sets dailyDouble and updates the label; SignSequence reads the flag when it pays. The index
 * n, refreshed by each day check, picks today's cell and its amount.
 */
#include "game/daily/DailyPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRewards.h"
#include "game/daily/DailyReward.h"
#include "game/i18n/PlaceholderText.h"
#include "game/outcome/CoinPanel.h"
#include "game/play/CoinPayment.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/StartGame.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/PlayerKeyManager.h"

namespace game {
namespace {

constexpr float kAttentionScale = 1.08f;
constexpr float kAttentionTime = 0.6f;
constexpr float kDoubleDelay = 0.5f;
constexpr float kPunch = 0.2f;
constexpr float kPunchTime = 0.7f;
constexpr float kMarkTime = 0.2f;
constexpr double kStepWait = 0.9;

}  // namespace

void DailyPanel::Awake() {
  rewardPlug_ = AdRewards::Plug(kVideoRewardType, [this] { DoubleDailyReward(); });
  if (doublebtn) clicks_.push_back(doublebtn->onClick.Subscribe([this] { OnDoubleClick(); }));
  for (engine::Button* sign : {signbtn_red, signbtn_green}) {
    if (sign) clicks_.push_back(sign->onClick.Subscribe([this] { SignIn(); }));
  }
  Dialog::Awake();
}

void DailyPanel::OnEnable() {
  // SetData switches the sign buttons off after a sign-in, so each new enabling has to switch them
  // on again.
  SetSignButtonsInteractable(true);
  if (doubleText) doubleText->text = FormatText("× {0}", {std::to_string(adPower)});
}

void DailyPanel::SetSignButtonsInteractable(bool on) {
  for (engine::Button* sign : {signbtn_red, signbtn_green}) {
    if (sign) sign->interactable = on;
  }
}

bool DailyPanel::isDayPass() {
  // KeepCycle means a missed day costs nothing here: the calendar goes on with the next cell
  // however long the player was away.
  const DailyDays::Check check = DailyDays::isDayPass(DailyDays::MissedDay::KeepCycle);
  n = check.n;
  total_singdays = check.total;
  return check.newDay;
}

void DailyPanel::Show() {
  if (signbtn_red) signbtn_red->node().SetActive(true);
  if (signbtn_green) signbtn_green->node().SetActive(false);
  const auto coins = num();
  // The amounts are written before the day check, so the cells carry them even when the panel
  // stays closed.
  for (size_t i = 0; i < daily.size() && i < coins.size(); ++i) daily[i]->SetDailyReward(coins[i]);
  engine::Log::Debug("sign : " + std::to_string(total_singdays));
  engine::Log::Debug("### normal daily");
  if (!isDayPass()) return;
  engine::Log::Debug("### normal daily");
  if (dailypanel) dailypanel->SetActive(true);
  if (PanelManager::single) PanelManager::single->OpenDailyPanel(kOpenTime);

  const bool video = AdManager::rewardedAdIsLoaded();
  if (video) {
    if (doubleColor) doubleColor->SetNormal();
    if (doublebtn) {
      doublebtn->node().SetActive(true);
      doublebtn->interactable = true;
      // The old pulse is killed before the scale is reset, so it cannot write over it, and the new
      // one starts from full size.
      attention_.Kill();
      doublebtn->node().rect().localScale = {1.0f, 1.0f};
      attention_ = engine::Tweens::Scale(doublebtn->node(), kAttentionScale, kAttentionTime)
                       .Ease(engine::Ease::OutSine)
                       .Loops(-1, engine::LoopType::Yoyo);
    }
  } else {
    GreyDoubleButton();
    if (doublebtn) doublebtn->node().SetActive(false);
  }
  // Red goes with the double offer, green stands alone without it; both call SignIn.
  if (signbtn_red) signbtn_red->node().SetActive(video);
  if (signbtn_green) signbtn_green->node().SetActive(!video);
  // With n = 3, cells 0 to 2 are marked as past and cell 3 as today.
  for (int i = 0; i < n && i < static_cast<int>(daily.size()); ++i) daily[static_cast<size_t>(i)]->SetPastDay();
  if (n < static_cast<int>(daily.size())) daily[static_cast<size_t>(n)]->SetToday();
}

void DailyPanel::SignIn() {
  // Once SetData has stored the day, this check turns a repeated click away, so the coins are not
  // paid twice. It must come before SetData, which stores the n it refreshes.
  if (!isDayPass()) return;
  SetData();
  StartSequence(SignSequence(), "SignIn");
}

void DailyPanel::SetData() {
  engine::Log::Debug("登录 成功");
  DailyDays::Store({true, n, total_singdays});
  if (AudioManager::single) AudioManager::single->PlayClick();
  MPlayerPrefs::SetInt(PlayerKeyManager::tutorialstep, -1);
  SetSignButtonsInteractable(false);
}

engine::Sequence DailyPanel::SignSequence() {
  DailyReward* today = n < static_cast<int>(daily.size()) ? daily[static_cast<size_t>(n)] : nullptr;
  // Coins are paid only while one of these two objects exists; otherwise the sequence goes
  // straight to the mark.
  if (GameControl::single || StartGame::_instance) {
    if (CoinPanel::single) CoinPanel::single->SetHighSorting();
    // Index 2 pays 50, or 50 × 2 = 100 after the video.
    GainCoins(num()[static_cast<size_t>(n)] * (dailyDouble ? adPower : 1), true);
    co_await engine::Wait(kStepWait);
  }
  if (today && today->gou) {
    engine::Node& mark = today->gou->node();
    mark.SetActive(true);
    mark.rect().localScale = {0.0f, 0.0f};
    if (today->coin) {
      // The coin shrinks for 0.2 s before the mark grows for 0.2 s, which fits into the 0.9 s wait
      // before Close. The double flag is cleared here, after the payment has read it.
      engine::Tweens::Scale(today->coin->node(), 0.0f, kMarkTime).Ease(engine::Ease::InBack).OnComplete([this, &mark] {
        engine::Tweens::Scale(mark, 1.0f, kMarkTime).Ease(engine::Ease::OutBack);
        dailyDouble = false;
      });
    }
  } else {
    dailyDouble = false;
  }
  co_await engine::Wait(kStepWait);
  Close();
}

void DailyPanel::OnDoubleClick() {
  // Once today's coins are doubled, no further video is requested. The click itself doubles
  // nothing; that happens in DoubleDailyReward through the plug made in Awake.
  if (dailyDouble) return;
  if (AudioManager::single) AudioManager::single->PlayClick();
  AdManager::UserChoseToWatchAd(kVideoRewardType);
}

void DailyPanel::GreyDoubleButton() {
  if (doubleColor) doubleColor->SetGrey();
  // The pulse loops forever and would go on changing the scale, so it is stopped before the size
  // is restored.
  attention_.Kill();
  if (!doublebtn) return;
  doublebtn->node().rect().localScale = {1.0f, 1.0f};
  doublebtn->interactable = false;
}

void DailyPanel::DoubleDailyReward() {
  dailyDouble = true;
  GreyDoubleButton();
  if (n >= static_cast<int>(daily.size())) return;
  DailyReward& today = *daily[static_cast<size_t>(n)];
  // For display only: a day of 25 shows +50, the last day's 100 shows +200. SignSequence works out
  // the payment itself from the same table and factor.
  const int doubled = adPower * num()[static_cast<size_t>(n)];
  // A tween of the cell to its own scale serves as the timer, so it dies with the cell.
  engine::Tweens::Scale(today.node(), today.node().rect().localScale, kDoubleDelay).OnComplete([&today, doubled] {
    if (today.rewardCount) today.rewardCount->text = FormatText("+{0}", {std::to_string(doubled)});
    engine::Tweens::PunchScale(today.node(), {kPunch, kPunch}, kPunchTime, 5, 0.2f).Ease(engine::Ease::InQuad);
  });
}

void DailyPanel::CloseAds() { GreyDoubleButton(); }

void DailyPanel::Close() {
  const std::string scene = engine::SceneManager::ActiveSceneName();
  // In these two scenes the call only logs. Elsewhere the panel manager closes the calendar, and
  // the callback undoes the high sorting that SignSequence gave the coin panel.
  if (scene == "Game" || scene == "Game2") {
    engine::Log::Debug(">>> 下一关 <<<");
  } else {
    engine::Log::Debug("Close");
    if (PanelManager::single) {
      PanelManager::single->CloseDailyPanel(kOpenTime, [] {
        if (CoinPanel::single) CoinPanel::single->SetNormalSorting();
      });
    }
  }
  engine::Log::Debug("Close");
}

}  // namespace game
