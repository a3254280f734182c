/*
 * Runs two hints for category mode on a dimming layer: one after a level, leading to a home
 * button, and one on the start screen, around the category button. The button passed to
 * AddCategoryGuide decides which one an instance is for. Start tries the start hint by itself,
 * while the level hint waits for OnFailGuide or OnSuccessGuide. `running_` keeps hints from
 * overlapping and two stored flags keep them from returning in later runs; the start hint sets
 * both flags.
 */
#include "game/categories/CategoryGuide.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryEntersPanel.h"
#include "game/categories/CategoryModeData.h"
#include "game/i18n/LanguageService.h"
#include "game/play/classic/Tips.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/DialogLook.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/tutorial/GuideLayer.h"

namespace game {
namespace {

constexpr double kReadTime = 0.5;
constexpr double kFlagAfter = 0.1;
constexpr float kHideTime = 0.2f;
constexpr engine::Vec2 kFailBubble{0.0f, 350.0f};
constexpr engine::Vec2 kPassBubble{0.0f, 400.0f};
constexpr engine::Vec2 kStartBubble{0.0f, 250.0f};
constexpr engine::Vec2 kHomePos{0.0f, 60.0f};
constexpr float kAttentionScale = 1.08f;
constexpr float kAttentionTime = 0.5f;

// `n` counts from 1 and must stay within 1 to 3: 3 reads the key "CategoriesMode_Guide_Text3" and
// the English text at index 2.
std::string GuideText(int n) {
  static const char* const kEnglish[] = {"Try category mode: play the topics you like best!",
                                         "Go back to the home screen and pick a category there.",
                                         "Tap here to choose a category and play it!"};
  return LanguageService::GetStringByKey("CategoriesMode_Guide_Text" + std::to_string(n), kEnglish[n - 1]);
}

}  // namespace

// Despite the name, true means that the hint has already been given; the callers go on only when
// this is false. The same holds for showStartGuides.
bool CategoryGuide::showIngameGuides() { return MPlayerPrefs::GetBool(kIngameKey); }
bool CategoryGuide::showStartGuides() { return MPlayerPrefs::GetBool(kStartKey); }

bool CategoryGuide::Allowed() { return GameCommon::isQuestionLanguage() && CategoryModeData::enable(); }

void CategoryGuide::Start() {
  // Without a category button this is the level screen's guide, which has nothing to do until a
  // level ends.
  if (categoryBtn) OnStartGuide();
}

void CategoryGuide::OnFailGuide() {
  if (running_ || !Allowed() || showIngameGuides()) return;
  StartSequence(AfterLevelHint(false), "FailGuide");
}

void CategoryGuide::OnSuccessGuide() {
  if (running_ || !Allowed() || showIngameGuides()) return;
  StartSequence(AfterLevelHint(true), "SuccessGuide");
}

void CategoryGuide::OnStartGuide() {
  if (running_ || !Allowed() || showStartGuides()) return;
  // A hidden or locked button would leave the player under the dimming with nothing to tap.
  const engine::Node* lock = categoryBtn ? categoryBtn->Find("Lock") : nullptr;
  // A button without a "Lock" child counts as open.
  if (!categoryBtn || !categoryBtn->activeSelf() || (lock && lock->activeSelf())) return;
  StartSequence(StartHint(), "StartGuide");
}

void CategoryGuide::ShowGuide(const std::string& guideStr) {
  if (guideText) guideText->text = guideStr;
  if (guideTips) guideTips->Show(guidemask);
}

void CategoryGuide::HideGuide(float t) {
  if (guideTips) guideTips->Hide(guidemask, t);
}

void CategoryGuide::PlaceBubble(engine::Vec2 at) {
  if (guideObject) guideObject->rect().anchoredPosition = at;
}

engine::Sequence CategoryGuide::AfterLevelHint(bool passed) {
  running_ = true;
  ShowGuide(GuideText(1));
  PlaceBubble(kFailBubble);
  // Input is ignored for this half second, so a touch left over from the level does not skip the
  // first text.
  co_await engine::Wait(kReadTime);
  co_await engine::Until([] { return engine::Input::anyKeyDown() || engine::Input::pointerMoved(); });
  ShowGuide(GuideText(2));
  PlaceBubble(passed ? kPassBubble : kFailBubble);
  if (passed) {
    if (guideTips) guideTips->SetReverse(-1);
  } else if (homeBtn) {
    homeBtn->SetActive(true);
  }
  co_await engine::Wait(kFlagAfter);
  if (passed && homeBtn) homeBtn->SetActive(true);
  // Stored only at the end, so a player who quits during the first text gets the hint again.
  MPlayerPrefs::SetBool(kIngameKey, true);
}

// Needs `categoryBtn`, which OnStartGuide has checked, and `guidemask`, which AddCategoryGuide
// sets; both are used here without a check.
engine::Sequence CategoryGuide::StartHint() {
  running_ = true;
  isguiding = true;
  engine::Log::Debug("Category start guide");
  ShowGuide(GuideText(3));
  PlaceBubble(kStartBubble);
  // Under the bubble, so the bubble reads on top.
  lifted_.Lift(*categoryBtn, guidemask->node(), guideObject ? guideObject->siblingIndex() : -1);
  // Loops without end between normal size and 1.08, so it has to be killed below.
  attention_ = engine::Tweens::Scale(*categoryBtn, kAttentionScale, kAttentionTime).Loops(-1, engine::LoopType::Yoyo);
  // The hint ends when the grid is really open, not at the tap: the lifted button still runs its
  // own click handler, which opens the grid.
  co_await engine::Until([] {
    return CategoryEntersPanel::single && CategoryEntersPanel::single->node().activeInHierarchy();
  });
  lifted_.PutBack(*categoryBtn);
  attention_.Kill();
  // The pulse may be killed at any size between 1 and 1.08, so the scale is set back by hand.
  categoryBtn->rect().localScale = {1.0f, 1.0f};
  HideGuide(kHideTime);
  isguiding = false;
  running_ = false;
  // A player who has opened the grid from here knows the way, so the level hint is marked as given
  // too.
  MPlayerPrefs::SetBool(kIngameKey, true);
  MPlayerPrefs::SetBool(kStartKey, true);
}

void CategoryGuide::SetHomeButton(engine::Button& button) {
  homeBtn = &button.node();
  homeClick_ = button.onClick.Subscribe([] {
    AudioManager::Play(&AudioManager::click);
    if (CutAnim::single) CutAnim::single->LoadScene_NewStart();
  });
}

CategoryGuide& AddCategoryGuide(engine::Node& canvas, int themeId, engine::Node* categoryButton) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  const GuideLayer layer = AddGuideLayer(canvas, "CategoryGuide", look);
  auto& guide = layer.root->AddComponent<CategoryGuide>();
  guide.guidemask = layer.mask;
  guide.guideObject = layer.holder;
  guide.guideTips = layer.tips;
  guide.guideText = layer.text;
  guide.categoryBtn = categoryButton;
  // No category button means a level screen, so the guide brings its own home button. It sits on
  // the mask and stays hidden until AfterLevelHint shows it.
  if (!categoryButton) {
    engine::Button& home = AddDialogButton(layer.mask->node(), "Home",
                                           LanguageService::GetStringByKey("pause_home", "Home"), kHomePos,
                                           {420.0f, 150.0f}, ButtonKind::Primary, look);
    home.node().SetActive(false);
    guide.SetHomeButton(home);
  }
  return guide;
}

}  // namespace game
