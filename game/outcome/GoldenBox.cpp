/*
 * Runs the lower half of the success screen as a chain of fades, timers and taps. InitProgress
 * sets the bar for the level just played, and Show, called once the stored level has advanced,
 * moves it one step. Steps 1 to 9 go on by timer to the credit and the button row; step 10 brings
 * up the box, and credit and buttons then wait until OpenBox has run. The flag waitOpen tells the
 * caller when the box may be opened, and ResetBox puts box and rows back out of sight.
 */
#include "game/outcome/GoldenBox.h"


#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentReports.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/PlaceholderText.h"
#include "game/experts/ExpertItem.h"
#include "game/outcome/SuccessPanel.h"
#include "game/play/classic/NextBtn.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonColor.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

// The row is made active and transparent in the same call, so it does not flash at full strength
// before the fade.
void FadeInRow(engine::CanvasGroup* row) {
  if (!row) return;
  row->node().SetActive(true);
  row->alpha = 0.0f;
  engine::Tweens::Fade(*row, 1.0f, 0.3f);
}

void HideRow(engine::CanvasGroup* row) {
  if (row) row->node().SetActive(false);
}

/// Where `level` stands in its run of ten: 0 for levels 1, 11, 21 …, also for levels below 1.
int PlaceInRun(int level) { return ((level - 1) % GoldenBox::kSteps + GoldenBox::kSteps) % GoldenBox::kSteps; }

}  // namespace

// The stored level is already the next one. After level 7 it is 8, whose place 7 is the step;
// after level 10 it is 11, whose place 0 means a full bar and becomes 10.
int GoldenBox::StepAfterPass(int level) {
  const int step = PlaceInRun(level);
  return step == 0 ? kSteps : step;
}

void GoldenBox::Awake() {
  const std::pair<Offer*, void (GoldenBox::*)()> bindings[] = {
      {&energybtn1, &GoldenBox::WatchAds_WithEnergy20},
      {&energybtn2, &GoldenBox::WatchAds_WithEnergy30},
      {&coinbtn1, &GoldenBox::WatchAds_WithCoin15},
      {&coinbtn2, &GoldenBox::WatchAds_WithCoin20},
  };
  for (const auto& [offer, action] : bindings) {
    if (!offer->button) continue;
    clicks_.push_back(offer->button->onClick.Subscribe([this, action] { (this->*action)(); }));
  }
}

void GoldenBox::ShowProgressText(int p) {
  if (progressText) progressText->text = FormatText("{0} / 10", {std::to_string(p)});
}

void GoldenBox::InitProgress() {
  // Needs the level before it advances: at level 7 the bar starts at 6 of 10, a fill of 0.6, and
  // ShowFlow later moves it to 7.
  progress = PlaceInRun(GameCommon::level());
  if (progressImg) progressImg->fillAmount = static_cast<float>(progress) / kSteps;
  ShowProgressText(progress);
  if (canvasGroup) canvasGroup->alpha = 0.0f;
}

void GoldenBox::Show() {
  if (canvasGroup) canvasGroup->node().SetActive(true);
  StartSequence(ShowFlow(), "Show");
}

// Fades in, then moves the bar one step on; the design's timers take it from there.
engine::Sequence GoldenBox::ShowFlow() {
  if (canvasGroup) {
    const engine::Tween in = engine::Tweens::Fade(*canvasGroup, 1.0f, 0.25f);
    // An interrupted fade ends the flow here, before a timer is set, so neither credit nor buttons
    // follow.
    if (co_await in != engine::TweenEnd::Completed) co_return;
  }
  const int p = StepAfterPass(GameCommon::level());
  progress = p;
  // The fill is awaited only at the end, so the timers below start together with it: the credit
  // comes 0.85 s after the bar sets off, about 0.6 s after it settles.
  const engine::Tween fill =
      progressImg ? engine::Tweens::FillAmount(*progressImg, static_cast<float>(p) / kSteps, 0.25f) : engine::Tween();
  if (p == kSteps) {
    // Only the box is scheduled at the tenth step. OpenFrames sets the timers for credit and
    // buttons itself; setting them here too would run the credit before the box is opened.
    Invoke("ShowBox", kAfterFill, [this] { ShowBox(); });
  } else {
    Invoke("AddReward", kAfterFill, [this] { AddReward(); });
    Invoke("ShowButton", kButtonsAfterFill, [this] { ShowButton(); });
  }
  showing = true;
  if (!progressImg || co_await fill == engine::TweenEnd::Completed) ShowProgressText(p);
}

void GoldenBox::AddReward() {
  if (SuccessPanel::single) SuccessPanel::single->AddReward();
}

void GoldenBox::ShowBox() {
  engine::Log::Debug("### Open Box");
  if (canvasGroup) engine::Tweens::Fade(*canvasGroup, 0.0f, 0.35f);
  // Without a box there is no fade to wait for, so opening is allowed at once.
  if (!box) {
    waitOpen = true;
    return;
  }
  box->node().SetActive(true);
  box->alpha = 0.0f;
  StartSequence(BoxIn(), "BoxIn");
}

engine::Sequence GoldenBox::BoxIn() {
  const engine::Tween in = engine::Tweens::Fade(*box, 1.0f, 0.35f);
  // Set only after the complete fade, so a caller that checks the flag cannot open a box still
  // appearing.
  if (co_await in == engine::TweenEnd::Completed) waitOpen = true;
}

void GoldenBox::OpenBox() {
  waitOpen = false;
  StartSequence(OpenFrames(), "OpenBox");
}

// The lid opens frame by frame, the two cards are drawn and fade in, then the design's timers go on.
engine::Sequence GoldenBox::OpenFrames() {
  for (size_t i = 0; i < boxSprite.size(); ++i) {
    // The first pose is applied without a wait. Five poses take 4 x 0.1 s, and with the pause
    // after the last one the cards are drawn 0.55 s after the start.
    if (i > 0) co_await engine::Wait(kFrameInterval);
    if (boxLid) ApplyLidPose(*boxLid, boxSprite[i]);
  }
  co_await engine::Wait(kAfterLastFrame);
  // The cards are credited here, before they fade in, so an interrupted fade does not cost the
  // player the cards.
  const std::vector<std::string> won = DrawCards();
  if (reward) {
    const engine::Tween in = engine::Tweens::Fade(*reward, 1.0f, 0.5f).Ease(engine::Ease::OutQuad);
    if (co_await in != engine::TweenEnd::Completed) co_return;
  }
  for (ExpertItem* card : {card1, card2}) {
    if (card) card->UpdateCard();
  }
  // Reported after both credits: an expert won twice is reported twice, each time with the final
  // total.
  for (const std::string& name : won) AnalyticsMsg::Report_CardCount(name, ExpertManager::GetTotalCardNumber(name));
  if (box) box->node().SetActive(false);
  Invoke("Getcoin", 0.75, [this] { Getcoin(); });
  Invoke("ShowButton", kButtonsAfterFill, [this] { ShowButton(); });
}

std::vector<std::string> GoldenBox::DrawCards() {
  // Both draws come from the live table, so the same expert twice gains two cards.
  std::vector<std::string> won;
  for (ExpertItem* card : {card1, card2}) {
    Expert* expert = ExpertManager::GetExpertReward();
    // With no expert to give, the card is hidden and nothing is credited. An expert is credited
    // even where the layout has no card to show it.
    if (card) card->node().SetActive(expert != nullptr);
    if (!expert) continue;
    if (card) card->Init(*expert);
    ExpertManager::AddCardNumber(expert->name, 1);
    won.push_back(expert->name);
  }
  return won;
}

void GoldenBox::Getcoin() {
  SuccessPanel* panel = SuccessPanel::single;
  if (!panel) return;
  // The box coins join rewardCoin before the texts are redrawn and the credit starts: 12 from the
  // level become 42.
  panel->rewardCoin += kBoxCoins;
  panel->ShowRewardTexts();
  panel->AddReward();
}

void GoldenBox::ResetBox() {
  if (reward) reward->alpha = 0.0f;
  if (box) box->node().SetActive(false);
  if (boxLid && !boxSprite.empty()) ApplyLidPose(*boxLid, boxSprite.front());
  HideRow(ADButton);
  HideRow(NoAdButton);
  showing = false;
}

void GoldenBox::ShowButton() {
  for (Offer* offer : Offers()) {
    if (!offer->button) continue;
    engine::Node& node = offer->button->node();
    node.rect().localScale = {1.0f, 1.0f};
    // The pulse loops without end, so the old one is stopped before a new one takes over the same
    // node.
    offer->tween.Kill();
    offer->tween = engine::Tweens::Scale(node, 1.05f, 1.2f).Ease(ease).Loops(-1);
  }
  if (!AdManager::rewardedAdIsLoaded()) {
    HideRow(ADButton);
    FadeInRow(NoAdButton);
    if (noAdNext) noAdNext->SetLevelText();
    return;
  }
  FadeInRow(ADButton);
  // Each new row of offers starts untaken; the greyed buttons get their normal look back below.
  haswatch = false;
  haswatchCoin = false;
  HideRow(NoAdButton);
  if (adNext) adNext->SetLevelText();
  for (Offer* offer : Offers()) {
    if (offer->color) offer->color->SetNormal();
  }
}

bool GoldenBox::TakeOffer(Offer& offer, bool& flag, int rewardType, const char* source) {
  // The flag is shared by a pair of offers: taking one energy offer blocks the other, while the
  // coin offers stay open. The video is checked again because it may be gone since the row was
  // shown.
  if (flag || !AdManager::rewardedAdIsLoaded()) return false;
  offer.tween.Kill();
  if (offer.button) offer.button->node().rect().localScale = {1.0f, 1.0f};
  if (AudioManager::single) AudioManager::single->PlayClick();
  AdManager::UserChoseToWatchAd(rewardType);
  AnalyticsMsg::Report_RewardAd(source);
  ExperimentReports::VideoAsked(source);
  flag = true;
  if (offer.color) offer.color->SetGrey();
  return true;
}

void GoldenBox::WatchAds_WithEnergy20() { TakeOffer(energybtn1, haswatch, 4, "levelpass"); }

void GoldenBox::WatchAds_WithEnergy30() { TakeOffer(energybtn2, haswatch, 9, "levelpass"); }

void GoldenBox::WatchAds_WithCoin20() {
  if (TakeOffer(coinbtn2, haswatchCoin, 8, "levelpass2")) engine::Log::Debug("coin grey");
}

void GoldenBox::WatchAds_WithCoin15() { TakeOffer(coinbtn1, haswatchCoin, 10, "levelpass2"); }

}  // namespace game
