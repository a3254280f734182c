/*
 * Runs the level-passed panel from its entrance to the credited reward. Init and SetPassReward
 * prepare the state, Open resets the visuals and starts the entrance sequence, and a tap on a box
 * draws the multiplier. Two timed calls then multiply the reward and hand over to the golden box.
 * `isopen` lets one box open per level, and `time`, `rewardCoin` and `rewardFame` carry the result
 * between the steps.
 */
#include "game/outcome/SuccessPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experiments/UITest.h"
#include "game/experiments/coinbtnTest.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FamePanel.h"
#include "game/outcome/GoldenBox.h"
#include "game/outcome/PassBox.h"
#include "game/outcome/PassBoxGroup.h"
#include "game/outcome/Theme_FameAnim.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/Salute.h"
#include "game/play/classic/NextBtn.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"

namespace game {

void SuccessPanel::Awake() {
  SceneSingle::Awake();
  threeBoxes = UITest::id() == 1;
  // The full width is kept here because SetBannerFill overwrites the node's own width. Like the
  // buttons below, the banner must be wired before Awake runs, or it is passed over.
  if (flagImg) bannerWidth_ = flagImg->rect().sizeDelta.x;
  for (engine::Button* home : homeButtons) clicks_.push_back(home->onClick.Subscribe([this] { BackToHome(); }));
  if (goldenBox) {
    if (goldenBox->boxButton) goldenClick_ = goldenBox->boxButton->onClick.Subscribe([this] { OpenGoldenBox(); });
    for (NextBtn* next : {goldenBox->adNext, goldenBox->noAdNext}) {
      if (!next) continue;
      // The next button gets its way to close this panel from here, so it needs no pointer to it.
      next->closePanel = [this] { Close(); };
      if (auto* button = next->GetComponent<engine::Button>()) {
        clicks_.push_back(button->onClick.Subscribe([next] { next->Next(); }));
      }
    }
  }
  node().SetActive(false);
}

void SuccessPanel::OnDisable() { tweenHikari.Kill(); }

bool SuccessPanel::isShowing() const { return node().activeSelf(); }

void SuccessPanel::Init() {
  engine::Log::Debug(">>> 通关面板初始化 <<<");
  // Without this the box of the next level would ignore its tap.
  isopen = false;
  if (goldenBox) goldenBox->InitProgress();
}

void SuccessPanel::SetPassReward(int restTime) {
  engine::Log::Debug(">>> 设置通关奖励 <<<");
  rewardCoin = kLevelCoins;
  time = 1;
  // Integer division: 31 seconds left give 15 fame. The multiplier goes back to 1 and the amounts
  // are set afresh, since UpdateReward multiplies them in place.
  rewardFame = restTime / 2;
  ShowRewardTexts();
}

void SuccessPanel::ShowRewardTexts() {
  if (cointext) cointext->text = "X " + std::to_string(rewardCoin);
  if (fameText) fameText->text = "X " + std::to_string(rewardFame);
}

void SuccessPanel::SetFameIcon() {
  engine::Log::Debug(">>> 设置通关徽章 <<<");
  if (!fameimg) return;
  // When no picture is found the badge keeps the one it has.
  if (const std::string* badge = Theme_FameAnim::PictureFor(levelicon, PlayerLevelManager::level()))
    fameimg->sprite = *badge;
}

void SuccessPanel::SetBannerFill(float fill) {
  bannerFill_ = fill;
  if (flagImg) flagImg->rect().sizeDelta.x = bannerWidth_ * fill;
}

void SuccessPanel::Open() {
  engine::Log::Debug(">>> 打开通关面板 <<<");
  if (CoinPanel::single) CoinPanel::single->SetHighSorting();
  if (EnergyPanel::single) EnergyPanel::single->SetHighSorting();
  if (FamePanel::single) FamePanel::single->SetHighSorting();
  SetFameIcon();
  // Stars, glow, banner and contents go back to their starting look, since the panel is reused for
  // later levels.
  for (engine::Node* s : star) s->rect().localScale = {0.0f, 0.0f};
  if (hikari) hikari->color.a = 0.0f;
  node().SetActive(true);
  if (salute) salute->Play();
  SetBannerFill(kBannerStart);
  if (canvaGroup) canvaGroup->alpha = 0.0f;
  StartSequence(OpenFlow(), "Open");
}

// The entrance, one step after the other: the banner fills, the stars pop, then the contents and
// the boxes come in while the glow starts to breathe.
engine::Sequence SuccessPanel::OpenFlow() {
  const engine::Tween fill =
      engine::Tweens::To([this] { return bannerFill_; }, [this](float f) { SetBannerFill(f); }, 1.0f, 0.25f)
          .Ease(engine::Ease::OutQuad)
          .Bind(node());
  // A fill that is cut short ends the entrance here, so no later step runs on a panel that has
  // gone.
  if (co_await fill != engine::TweenEnd::Completed) co_return;

  Invoke("StopPartical", kParticleTime, [this] {
    engine::Log::Debug("停止");
    if (salute) salute->Stop();
  });
  engine::Tween lastStar;
  for (size_t i = 0; i < star.size(); ++i) {
    // Each star starts 0.1 s after the one before it, so the last one ends last and waiting for it
    // covers them all.
    lastStar =
        engine::Tweens::Scale(*star[i], 1.0f, 0.3f).Ease(engine::Ease::OutBack, 2.0f).Delay(0.1f * static_cast<float>(i));
  }
  if (!star.empty() && co_await lastStar != engine::TweenEnd::Completed) co_return;

  engine::Tween glow;
  // Started here but awaited only further down, so that the glow and the contents come in
  // together; both take 0.35 s, delay included.
  if (hikari) glow = engine::Tweens::Fade(*hikari, 1.0f, 0.35f);
  AudioManager::Play(&AudioManager::tongguan);
  bool contentsIn = true;
  if (canvaGroup) {
    const engine::Tween in = engine::Tweens::Fade(*canvaGroup, 1.0f, 0.25f).Delay(0.1f);
    contentsIn = co_await in == engine::TweenEnd::Completed;
  }
  if (contentsIn) ShowBoxes();
  if (hikari && co_await glow == engine::TweenEnd::Completed) {
    // Swings between full and 0.8 alpha without end, two seconds each way, until OnDisable kills
    // it.
    tweenHikari = engine::Tweens::Fade(*hikari, 0.8f, 2.0f).Ease(engine::Ease::Linear).Loops(-1, engine::LoopType::Yoyo);
  }
}

void SuccessPanel::ShowBoxes() {
  if (threeBoxes) {
    if (boxGroup) boxGroup->Show();
    return;
  }
  if (!box) return;
  if (!isopen && box->box) {
    // One loop swings to 3.5 degrees, through rest to the other side and back, as `ease` starts
    // and ends at zero.
    tweenBox = engine::Tweens::Rotate(*box->box, kWobbleDegrees, 0.8f).Ease(ease).Loops(kWobbleLoops);
  } else {
    tweenBox.Kill();
    if (box->box) box->box->rect().localRotation = 0.0f;
    engine::Log::Debug(std::string("isOpen :") + (isopen ? "True" : "False"));
  }
  box->Show();
}

void SuccessPanel::OnClick() {
  if (isopen || !box) return;
  OpenBox();
  // Opening the box mid-wobble would otherwise leave it tilted.
  if (tweenBox.IsActive()) {
    if (box->box) box->box->rect().localRotation = 0.0f;
    tweenBox.Kill();
  }
}

void SuccessPanel::OpenBox() {
  if (box) OpenChosen(*box);
}

void SuccessPanel::OpenBox(PassBox& opened) {
  if (isopen) return;
  if (coinbtnTest) coinbtnTest->node().SetActive(false);
  OpenChosen(opened);
}

void SuccessPanel::OpenChosen(PassBox& opened) {
  isopen = true;
  if (AudioManager::single) AudioManager::single->PlayClick();
  GetCardTimes();
  opened.SetTimeText(time);
  opened.BoxAnim();
  // The labels change two seconds after the tap and the golden box follows at four, so its bar
  // moves with the multiplied amounts already in place.
  Invoke("UpdateReward", kUpdateRewardDelay, [this] { UpdateReward(); });
  Invoke("ShowProgress", kShowProgressDelay, [this] { ShowProgress(); });
}

int SuccessPanel::TimesOfRoll(int roll) const {
  const std::array<int, 5> chances = chance();
  if (roll < chances[0]) return times[0];
  int before = chances[0];
  for (size_t i = 1; i < chances.size(); ++i) {
    const int offset = roll - before;
    if (offset >= 0 && offset < chances[i]) return times[i];
    before += chances[i];
  }
  return time;
}

void SuccessPanel::GetCardTimes() {
  const int roll = engine::Random::Range(0, 100);
  time = TimesOfRoll(roll);
  engine::Log::Debug("倍数概率：" + std::to_string(time) + " " + std::to_string(roll));
}

void SuccessPanel::UpdateReward() {
  rewardFame *= time;
  rewardCoin *= time;
  ShowRewardTexts();
}

void SuccessPanel::AddReward() {
  engine::Log::Debug("coin " + std::to_string(rewardCoin));
  GainCoins(rewardCoin, false);
  // The fame flies from the badge, or from the panel's own position if there is no badge.
  GainFame(rewardFame, fameimg ? fameimg->node().WorldPosition() : node().WorldPosition());
}

void SuccessPanel::ShowProgress() {
  engine::Log::Debug("showprogress");
  if (goldenBox) goldenBox->Show();
}

void SuccessPanel::OpenGoldenBox() {
  if (goldenBox && goldenBox->showing && goldenBox->waitOpen) goldenBox->OpenBox();
}

void SuccessPanel::BackToHome() {
  if (CutAnim::single) CutAnim::single->LoadScene_Start();
  if (AudioManager::single) AudioManager::single->PlayClick();
}

void SuccessPanel::Close() {
  if (CoinPanel::single) CoinPanel::single->SetHideSorting();
  if (FamePanel::single) FamePanel::single->SetHideSorting();
  if (EnergyPanel::single) EnergyPanel::single->SetNormalSorting();
  if (goldenBox) goldenBox->ResetBox();
  node().SetActive(false);
}

}  // namespace game
