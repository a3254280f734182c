#include "game/tutorial/GuideManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experiments/GuideTest.h"
#include "game/i18n/LanguageService.h"
#include "game/outcome/CoinPanel.h"
#include "game/play/BoosterBtn.h"
#include "game/play/LevelControl.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/RollingPanel.h"
#include "game/play/classic/Tips.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {
namespace {

// Where each step holds the bubble, on the 1080 x 1920 canvas (centre origin): never over what it
// explains. The roll's bubbles sit below the roll dialog, the level tour's under the top bar, the
// boosters' over the answers, above the booster row.
constexpr engine::Vec2 kRollBubble{0.0f, -780.0f};
constexpr engine::Vec2 kTopBubble{0.0f, 400.0f};
constexpr engine::Vec2 kQuestionBubble{0.0f, 760.0f};
constexpr engine::Vec2 kBoosterBubble{0.0f, -640.0f};
/// Room the highlight frame leaves around what it marks.
constexpr float kHighlightMargin = 24.0f;
constexpr double kBoosterStepDelay = 0.35;
constexpr double kTourDelay = 0.05;
constexpr float kBubbleHide = 0.2f;
constexpr int kFullTime = 30;

/// A tap as the tutor counts it: any key or button down this frame (the back key aside: it does
/// nothing while a step runs), or a touch that moved.
bool Tapped() {
  return (engine::Input::anyKeyDown() && !engine::Input::backKeyDown()) || engine::Input::pointerMoved();
}

engine::seq_detail::WaitAwaiter NextTap() { return engine::Until([] { return Tapped(); }); }

bool PanelShown(PanelId id) {
  const Panel* panel = PanelCatalogue::Find(id);
  return panel && panel->node().activeInHierarchy();
}

bool AnyPanelOpen() { return PanelManager::single && PanelManager::single->activePanel; }

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void GuideManager::Awake() { single = this; }

void GuideManager::OnDestroy() {
  if (single == this) single = nullptr;
}

GuideManager::Boosters GuideManager::VisibleAt(int level) {
  if (level == 1) return {false, false, false};
  if (level >= 2 && level <= 3) return {false, false, true};
  if (level >= 4 && level <= 6) return {true, false, true};
  return {true, true, true};
}

bool GuideManager::FollowsLevelTrack() { return !GuideTest::hasTest() || GuideTest::id() == 0 || GuideTest::id() == 2; }

int GuideManager::LevelOfStep(int step) {
  switch (step) {
    case kTourStep: return 1;
    case kExpertStep: return 2;
    case kDeleteStep: return 4;
    case kResetStep: return 7;
    default: return 0;
  }
}

// A step is stored only at its end, and at once: a game killed just after it does not show it again.
int GuideManager::GetStep() { return ReadInt(kStepKey, kTourStep); }
void GuideManager::SetGuideStep(int step) {
  MPlayerPrefs::SetInt(kStepKey, step);
  MPlayerPrefs::Flush();
}
int GuideManager::GetRollStep() { return ReadInt(kRollStepKey, kRollTourStep); }
void GuideManager::SetGuideRollStep(int step) {
  MPlayerPrefs::SetInt(kRollStepKey, step);
  MPlayerPrefs::Flush();
}

void GuideManager::ShowBoosters(Boosters shown) {
  SetShown(trashBtn, shown.trash);
  SetShown(resetBtn, shown.reset);
  SetShown(expertBtn, shown.expert);
}

void GuideManager::GroupRule(Boosters shown) {
  if (FollowsLevelTrack()) ShowBoosters(shown);
}

void GuideManager::ShowGuide() {
  ShowBoosters({true, true, true});
  if (!FollowsLevelTrack()) return;
  const int level = GameCommon::level();
  ShowBoosters(VisibleAt(level));
  const int step = GetStep();
  engine::Log::Debug(">>> 引导" + std::to_string(step) + " <<<");
  if (LevelOfStep(step) != level) return;
  if (step == kTourStep) {
    Step1();
  } else {
    StartBoosterStep(step, nullptr);
  }
}

void GuideManager::RollingStep() {
  const int step = GetRollStep();
  if (step == kRollTourStep) {
    StartSequence(GuideRolling(), "GuideRolling");
  } else if (step == kRerollStep) {
    // The free re-roll still needs the price in hand; short of it the button opens the shop, which the
    // dimming would cover, so the tour waits for a roll the player can re-roll.
    if (GameCommon::totalCoin() < RollingPanel::kRerollPrice) return;
    StartSequence(Guide_Re_Rolling(), "Guide_Re_Rolling");
  }
}

void GuideManager::Step1() { StartSequence(LevelTour(), "Step1"); }
void GuideManager::Step2() { StartBoosterStep(kExpertStep, nullptr); }
void GuideManager::Step3() { StartBoosterStep(kDeleteStep, nullptr); }
void GuideManager::Step4() { StartBoosterStep(kResetStep, nullptr); }

void GuideManager::Step2_Delay() {
  if (expertBtn) StartBoosterStep(kExpertStep, expertBtn->GetComponent<BoosterBtn>());
}
void GuideManager::Step3_Delay() {
  if (trashBtn) StartBoosterStep(kDeleteStep, trashBtn->GetComponent<BoosterBtn>());
}
void GuideManager::Step4_Delay() {
  if (resetBtn) StartBoosterStep(kResetStep, resetBtn->GetComponent<BoosterBtn>());
}

void GuideManager::StartBoosterStep(int step, BoosterBtn* pressed) {
  StartSequence(BoosterStep(step, pressed), "BoosterStep");
}

bool GuideManager::TakesPress(BoosterBtn& booster) {
  // The step on screen uses the booster itself at the tap this press is.
  if (pressStepWaiting_) return true;
  const char* key = booster.GuideKey();
  if (!key || !GuideTest::BoostersOnFirstPress() || MPlayerPrefs::HasKey(key) || IsGuiding()) return false;
  // Only a press that the booster would act on: one before the options are up, or on a spent or
  // answered question, does what it always does and leaves the step for the next press.
  if (!control || !control->isStart || control->isAnswered || booster.IsSpent()) return false;
  engine::Node* button = &booster.node();
  if (button == expertBtn) {
    Step2_Delay();
  } else if (button == trashBtn) {
    Step3_Delay();
  } else if (button == resetBtn) {
    Step4_Delay();
  } else {
    return false;
  }
  return true;
}

void GuideManager::ShowGuide(const std::string& key, engine::Image* mask) {
  if (mask) {
    activemask = mask;
    mask->node().SetActive(true);
  } else if (activemask) {
    activemask->node().SetActive(false);
  }
  if (guideText) guideText->text = LanguageService::GetStringByKey(key, key);
  if (guideTips) guideTips->Show(guidemask);
}

void GuideManager::HideGuide(float t) {
  if (guideTips) guideTips->Hide(guidemask, t);
}

void GuideManager::ClearHighlight() {
  if (activemask) activemask->node().SetActive(false);
  activemask = nullptr;
}

void GuideManager::BeginProgram() {
  ++programs_;
  if (control) control->others_isGuide = true;
}

void GuideManager::EndProgram() {
  programs_ = std::max(programs_ - 1, 0);
  if (control) control->others_isGuide = false;
}

void GuideManager::MoveBubble(engine::Vec2 at) {
  if (guideObject) guideObject->rect().anchoredPosition = at;
}

void GuideManager::PlaceOver(engine::Image* frame, engine::Node* target) {
  if (!frame || !target) return;
  const engine::Rect bounds = target->WorldBounds();
  float left = bounds.x - kHighlightMargin, right = bounds.x + bounds.width + kHighlightMargin;
  float bottom = bounds.y - kHighlightMargin, top = bounds.y + bounds.height + kHighlightMargin;
  // Within the screen: the booster row ends where the banner begins.
  if (guidemask) {
    const engine::Rect screen = guidemask->node().WorldBounds();
    left = std::max(left, screen.x);
    right = std::min(right, screen.x + screen.width);
    bottom = std::max(bottom, screen.y);
    top = std::min(top, screen.y + screen.height);
  }
  frame->node().SetWorldPosition({(left + right) / 2.0f, (bottom + top) / 2.0f});
  frame->node().rect().sizeDelta = {right - left, top - bottom};
}

void GuideManager::Lift(engine::Node* node) {
  if (!node || !guidemask) return;
  // Under the bubble, so the bubble always reads on top.
  const int index = guideObject && guideObject->parent() == &guidemask->node() ? guideObject->siblingIndex() : -1;
  lifted_.Lift(*node, guidemask->node(), index);
}

void GuideManager::PutBack(engine::Node* node) {
  if (node) lifted_.PutBack(*node);
}

engine::Sequence GuideManager::LevelTour() {
  engine::Log::Debug("Step 1");
  BeginProgram();
  GroupRule({false, false, false});
  co_await engine::Wait(kTourDelay);

  ShowGuide("basicguide_text3", mask13);
  PlaceOver(mask13, jindu);
  MoveBubble(kTopBubble);
  co_await engine::NextFrame();

  co_await NextTap();
  ClearHighlight();
  ShowGuide("basicguide_text4", nullptr);
  MoveBubble(kQuestionBubble);

  co_await NextTap();
  ClearHighlight();
  ShowGuide("basicguide_text5", nullptr);
  MoveBubble(kTopBubble);
  if (Clock::single) {
    Clock::single->SetHighSorting();
    Clock::single->SetClock(kFullTime);
  }

  co_await NextTap();
  engine::Log::Debug("End Guide");
  ClearHighlight();
  if (Clock::single) Clock::single->SetNormalSorting();
  ShowGuide("basicguide_text6", nullptr);
  MoveBubble(kTopBubble);

  co_await NextTap();
  ClearHighlight();
  EndProgram();
  SetGuideStep(kExpertStep);
  HideGuide(kBubbleHide);
}

GuideManager::BoosterPlan GuideManager::PlanFor(int step) const {
  switch (step) {
    case kExpertStep: return {expertBtn, {false, false, true}, "expert_guide", kDeleteStep};
    case kDeleteStep: return {trashBtn, {true, false, true}, "delete_guide", kResetStep};
    default: return {resetBtn, {true, true, true}, "skip_guide", kFinishedLevelStep};
  }
}

bool GuideManager::BoosterStepDone(int step) const {
  switch (step) {
    case kExpertStep: return PanelShown(PanelId::expertPanel);
    case kDeleteStep: return control && control->wasRemove;
    default: return control && control->wasChanged;
  }
}

engine::Sequence GuideManager::BoosterStep(int step, BoosterBtn* pressed) {
  const BoosterPlan plan = PlanFor(step);
  BeginProgram();
  MoveBubble(kBoosterBubble);
  GroupRule(plan.shown);
  co_await engine::Wait(kBoosterStepDelay);

  Lift(plan.button);
  ShowGuide(plan.text, maskbtn);
  PlaceOver(maskbtn, plan.button);
  co_await engine::NextFrame();

  if (pressed) {
    pressStepWaiting_ = true;
    co_await NextTap();
    pressStepWaiting_ = false;
    pressed->Use();
    MPlayerPrefs::SetInt(pressed->GuideKey(), 1);
    MPlayerPrefs::Flush();
  } else {
    // Short of energy after the free first use, the booster opens the shop instead of acting: the
    // step ends there too, or the dimming would cover the shop.
    co_await engine::Until([this, step] { return BoosterStepDone(step) || AnyPanelOpen(); });
  }
  ClearHighlight();
  SetGuideStep(plan.nextStep);
  PutBack(plan.button);
  EndProgram();
  HideGuide(kBubbleHide);
}

engine::Sequence GuideManager::GuideRolling() {
  BeginProgram();
  endRolling = false;
  GroupRule({false, false, false});
  ShowGuide("basicguide_text1", nullptr);
  MoveBubble(kRollBubble);
  co_await engine::NextFrame();

  co_await NextTap();
  ClearHighlight();
  ShowGuide("basicguide_text2", nullptr);
  Lift(rollItems);
  MoveBubble(kRollBubble);

  co_await engine::Until([this] { return endRolling; });
  ClearHighlight();
  EndProgram();
  PutBack(rollItems);
  SetGuideRollStep(kRerollStep);
  HideGuide(0.0f);
}

engine::Sequence GuideManager::Guide_Re_Rolling() {
  BeginProgram();
  wasReroll = false;
  GroupRule({false, false, false});
  ShowGuide("reroll_guide", nullptr);
  Lift(rerollBtn);
  MoveBubble(kRollBubble);
  co_await engine::NextFrame();

  co_await engine::Until([this] { return wasReroll; });
  ClearHighlight();
  engine::Log::Debug("End Reroll");
  EndProgram();
  PutBack(rerollBtn);
  SetGuideRollStep(kFinishedStep);
  HideGuide(0.0f);
  if (CoinPanel::single) {
    if (GetRollStep() >= kFinishedStep) {
      CoinPanel::single->SetHighSorting();
    } else {
      CoinPanel::single->SetNormalSorting();
    }
  }
}

}  // namespace game
