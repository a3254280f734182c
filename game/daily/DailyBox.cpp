/*
 * Runs the gift box from its appearance to its closing. Show asks the day rule and starts the
 * shaking; the first key press then leads through OpenBox, BoxAnim and Opening to ShowReward,
 * which stores the day and draws the cards. Cards join the collection once the reward has faded
 * in, while coins are paid only by Get, so a coin video finished before that raises the payment.
 * Show resets the flags that let each step run once per showing.
 */
#include "game/daily/DailyBox.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRewards.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/daily/DailyDays.h"
#include "game/experts/Expert.h"
#include "game/experts/ExpertBtn.h"
#include "game/experts/ExpertItem.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/PlaceholderText.h"
#include "game/outcome/CoinPanel.h"
#include "game/play/CoinPayment.h"
#include "game/shell/ButtonColor.h"

namespace game {
namespace {

constexpr float kShakeStrength = 7.0f;
constexpr float kShakeTime = 0.75f;
constexpr float kHatOpenY = 150.0f;
constexpr float kRewardFade = 0.4f;
// Counted from the moment the cards are given, not from the start of the fade.
constexpr double kButtonsAfter = 0.5;
constexpr double kCloseAfterGet = 2.0;
constexpr double kThirdCardAfter = 0.1;
/// The cards' places: two side by side about the middle, three once the video's card joins them.
constexpr float kTwoCardsX = 145.0f;
// Neighbouring cards stay 290 apart in both layouts: -145 and 145 for two, -290, 0 and 290 for
// three.
constexpr float kThreeCardsX = 290.0f;

void PlaceCard(ExpertItem* card, float x) {
  if (card) card->node().rect().anchoredPosition.x = x;
}

/// Adds one card of `expert` to the collection and shows the new count on `view`.
void GiveCard(const Expert& expert, ExpertItem* view) {
  ExpertManager::AddCardNumber(expert.name, 1);
  if (view) view->UpdateCard();
  AnalyticsMsg::Report_CardCount(expert.name, ExpertManager::GetTotalCardNumber(expert.name));
}

}  // namespace

void DailyBox::Awake() {
  SceneSingle::Awake();
  // The reward type ties a video to its callback: WatchADS_Coin and WatchADS_Card pass the same
  // constants to the ad manager.
  rewardPlugs_.push_back(AdRewards::Plug(kCoinRewardType, [this] { OnFinishRewardWithCoin(); }));
  rewardPlugs_.push_back(AdRewards::Plug(kCardRewardType, [this] { OnFinishRewardWithCard(); }));
  if (coinAd) clicks_.push_back(coinAd->onClick.Subscribe([this] { WatchADS_Coin(); }));
  if (cardAd) clicks_.push_back(cardAd->onClick.Subscribe([this] { WatchADS_Card(); }));
  for (engine::Button* get : {getAd, getNoAd}) {
    if (get) clicks_.push_back(get->onClick.Subscribe([this] { Get(); }));
  }
  node().rect().localScale = {0.0f, 0.0f};
  node().SetActive(false);
}

// Only refreshes n and total_singdays for the sign-in that would follow; SetData is what stores
// them.
bool DailyBox::isDayPass() {
  const DailyDays::Check check = DailyDays::isDayPass(DailyDays::MissedDay::Restart);
  n = check.n;
  total_singdays = check.total;
  return check.newDay;
}

void DailyBox::Show() {
  engine::Log::Debug(">>> 检查每日登录奖励 <<<");
  if (!isDayPass()) {
    node().SetActive(false);
    return;
  }
  node().SetActive(true);
  node().rect().localScale = {1.0f, 1.0f};
  wasGetRewardCoin = wasGetRewardCard = isopen = isClose = false;
  dailyCoin = kDailyCoin;
  if (coinbtn) coinbtn->SetNormal();
  if (cardbtn) cardbtn->SetNormal();
  if (box) {
    // The shake loops without end, so one left from an earlier showing is stopped before its
    // handle is overwritten.
    tween.Kill();
    tween = engine::Tweens::ShakeRotation(*box, kShakeTime, kShakeStrength, 2, 180.0f, true)
                .Ease(engine::Ease::OutQuad)
                .Loops(-1);
  }
}

void DailyBox::Update() {
  if (!isopen && engine::Input::anyKeyDown()) OpenBox();
}

// Setting isopen first keeps Update from opening the box again on the next key press. Killing the
// shake can leave the box tilted, hence the rotation back to zero.
void DailyBox::OpenBox() {
  isopen = true;
  tween.Kill();
  if (box) box->rect().localRotation = 0.0f;
  engine::Log::Debug("### Open Box");
  BoxAnim();
}

void DailyBox::BoxAnim() {
  using engine::Ease;
  using engine::Tweens;
  if (hat) Tweens::MoveY(*hat, kHatOpenY, 0.65f);
  if (shadow) Tweens::Fade(*shadow, 0.0f, 0.1f);
  if (hat1) Tweens::Fade(*hat1, 0.0f, 0.35f).Delay(0.1f).Ease(Ease::InQuad);
  if (hat2) {
    Tweens::Fade(*hat2, 1.0f, 0.35f).Delay(0.3f).Ease(Ease::OutQuad);
  }
  if (hikari) {
    Tweens::Fade(*hikari, 1.0f, 0.45f).Delay(0.2f);
    // The rays turn until ResetBox kills this handle.
    spin_.Kill();
    spin_ = Tweens::Rotate(hikari->node(), -90.0f, 0.6f).Ease(Ease::Linear).Loops(-1);
  }
  StartSequence(Opening(), "BoxAnim");
}

engine::Sequence DailyBox::Opening() {
  // The longest opening tweens end after 0.65 s (the open lid: 0.3 delay plus 0.35 fade), so the
  // open box stands for about 0.35 s more. With hat2 fading out for 0.25 s, the reward comes at
  // 1.25 s.
  co_await engine::Wait(1.0);
  if (hat2) {
    engine::Tweens::Fade(*hat2, 0.0f, 0.25f);
    co_await engine::Wait(0.25);
  }
  ShowReward();
}

void DailyBox::ShowReward() {
  engine::Log::Debug("Show Reward");
  // The day is stored as soon as the reward appears, before any card or coin is given, so an
  // opened box does not return on the same day.
  SetData();
  ResetBox();
  if (coinText) coinText->text = FormatText("X{0}", {std::to_string(dailyCoin)});
  if (card3) card3->node().SetActive(false);
  PlaceCard(card1, -kTwoCardsX);
  PlaceCard(card2, kTwoCardsX);
  std::vector<std::pair<const Expert*, ExpertItem*>> won;
  for (ExpertItem* card : {card1, card2}) {
    // Both draws come before GiveCard adds anything, so the second does not see the first one
    // counted. Without an expert the slot is hidden and nothing is given for it.
    const Expert* expert = ExpertManager::GetExpertReward();
    if (card) card->node().SetActive(expert != nullptr);
    if (!expert) continue;
    if (card) card->Init(*expert);
    won.emplace_back(expert, card);
  }
  if (reward) {
    reward->node().SetActive(true);
    reward->alpha = 0.0f;
  }
  // Runs after ShowReward has returned, so it holds its own copy of won. Giving the cards here
  // makes their counts change after the fade, on cards the player can already see.
  auto settle = [this, won] {
    for (const auto& [expert, card] : won) GiveCard(*expert, card);
    Invoke("ShowButton", kButtonsAfter, [this] { ShowButton(); });
  };
  // Without a reward group there is no fade to wait for, and the cards must still be given.
  if (!reward) {
    settle();
    return;
  }
  engine::Tweens::Fade(*reward, 1.0f, kRewardFade).Ease(engine::Ease::OutQuad).OnComplete(settle);
}

void DailyBox::ResetBox() {
  spin_.Kill();
  if (box) box->SetActive(false);
  if (hikari) hikari->node().SetActive(false);
  if (shadow) shadow->node().SetActive(false);
}

void DailyBox::SetData() {
  engine::Log::Debug("登录 成功");
  DailyDays::Store({true, n, total_singdays});
  AnalyticsMsg::Report_Daily(total_singdays);
}

// Exactly one of the two rows is switched on, chosen by whether a video is loaded at this moment.
void DailyBox::ShowButton() {
  engine::Log::Debug("Show button");
  const bool video = AdManager::rewardedAdIsLoaded();
  if (ADButton) ADButton->SetActive(video);
  if (NoAdButton) NoAdButton->SetActive(!video);
  AnalyticsMsg::Report_DailyAD(video ? 1 : 0);
}

void DailyBox::WatchADS_Coin() {
  // The flag is set on the click, not when the video ends, so a second tap cannot ask for another
  // video. After Get, isClose turns the offers off.
  if (wasGetRewardCoin || isClose || !AdManager::rewardedAdIsLoaded()) return;
  wasGetRewardCoin = true;
  if (coinbtn) coinbtn->SetGrey();
  AdManager::UserChoseToWatchAd(kCoinRewardType);
  AnalyticsMsg::Report_RewardAd("coins");
}

// Pays nothing itself: 30 becomes 60 in both the label and dailyCoin, and Get pays what dailyCoin
// then holds.
void DailyBox::OnFinishRewardWithCoin() {
  if (coinText) coinText->text = FormatText("X{0}", {std::to_string(2 * dailyCoin)});
  dailyCoin *= 2;
}

void DailyBox::WatchADS_Card() {
  if (wasGetRewardCard || isClose || !AdManager::rewardedAdIsLoaded()) return;
  wasGetRewardCard = true;
  if (cardbtn) cardbtn->SetGrey();
  AdManager::UserChoseToWatchAd(kCardRewardType);
  AnalyticsMsg::Report_RewardAd("card");
}

void DailyBox::OnFinishRewardWithCard() {
  Invoke("ThirdCard", kThirdCardAfter, [this] {
    if (card3) card3->node().SetActive(true);
    const Expert* expert = ExpertManager::GetExpertReward();
    if (!expert) {
      engine::Log::Warning("Expert is null");
      if (card3) card3->node().SetActive(false);
      return;
    }
    // The first two cards make room only after an expert was drawn, so an empty draw leaves the
    // two-card layout as it was.
    PlaceCard(card1, -kThreeCardsX);
    PlaceCard(card2, 0.0f);
    PlaceCard(card3, kThreeCardsX);
    if (card3) card3->Init(*expert);
    GiveCard(*expert, card3);
  });
}

void DailyBox::SetButtonState() {
  const bool video = AdManager::rewardedAdIsLoaded();
  // An offer looks available only with a video loaded and the offer not yet taken: after the coin
  // video, coins are grey while the card stays normal.
  const auto look = [video](ButtonColor* color, bool taken) {
    if (!color) return;
    if (video && !taken) {
      color->SetNormal();
    } else {
      color->SetGrey();
    }
  };
  look(coinbtn, wasGetRewardCoin);
  look(cardbtn, wasGetRewardCard);
}

// Both collect buttons end here, and isClose lets only the first click pay. The box stays up for
// two more seconds before Close hides it.
void DailyBox::Get() {
  if (isClose) return;
  isClose = true;
  if (CoinPanel::single) CoinPanel::single->SetHighSorting();
  GainCoins(dailyCoin, true);
  Invoke("Close", kCloseAfterGet, [this] { Close(); });
}

void DailyBox::Close() {
  node().SetActive(false);
  // The box may have given the card that makes an expert upgradable.
  if (ExpertBtn::single) ExpertBtn::single->Check();
}

}  // namespace game
