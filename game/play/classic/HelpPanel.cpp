/*
 * Shows what a called expert says about the question in play. Init paints the expert and hands the
 * skill for the level's category to ShowHint, which turns skill level and chance into a number of
 * options, picks them, writes the sentence and has GameControl mark the same options. Fewer names
 * make a stronger hint, since the right option is put among the wrong ones. AddHelpPanel builds
 * the dialog and sets the pointers these methods work on.
 */
#include "game/play/classic/HelpPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/Expert.h"
#include "game/experts/ExpertItem.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/Option.h"
#include "game/play/classic/RandomPick.h"
#include "game/play/classic/Tips.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{940.0f, 900.0f};
// Both arrays are indexed by the number of named options less one, so the key numbers run
// backwards: item_text3 is the form with one name. A form needs as many placeholders as it has
// names.
constexpr std::array<const char*, 3> kHintKeys = {"item_text3", "item_text2", "item_text1"};
constexpr std::array<const char*, 3> kHintDefaults = {"I'm sure it's {0}!", "It's either {0} or {1}.",
                                                      "I think it's {0}, {1} or {2}."};

}  // namespace

void HelpPanel::OnEnable() {
  if (tips) tips->Show(nullptr);
}

int HelpPanel::NamedCount(int skillLevel, int coin) {
  // Levels 1 and 3 are fixed, while 2 and 4 depend on the coin: level 2 names 3 options on coin 0,
  // otherwise 2. From level 5 up only one is named, and a level of 0 or less gives no hint.
  switch (skillLevel) {
    case 1: return 3;
    case 2: return coin == 0 ? 3 : 2;
    case 3: return 2;
    case 4: return coin == 0 ? 2 : 1;
    default: return skillLevel >= 5 ? 1 : 0;
  }
}

std::vector<int> HelpPanel::GetRandom(const std::vector<int>& others, int right, int count) {
  if (count <= 1) return {right};
  // One fewer than count is drawn from the wrong positions, which leaves room for the right one.
  std::vector<int> named = PickRandom(others, count - 1);
  // The right one goes between the first picked pair that straddles it, else last: never first.
  for (size_t j = 0; j + 1 < named.size(); ++j) {
    // With the right one at 1, picks 0 and 2 give 0, 1, 2, while picks 2 and 3 hold no such pair
    // and end as 2, 3, 1.
    if (named[j] < right && named[j + 1] > right) {
      named.insert(named.begin() + static_cast<std::ptrdiff_t>(j + 1), right);
      return named;
    }
  }
  named.push_back(right);
  return named;
}

std::vector<int> HelpPanel::GetRandom(int count) const {
  int right = 0;
  std::vector<int> others;
  if (GameControl::single) {
    const auto& buttons = GameControl::single->OptionsList;
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
      // The options are shuffled for each question, so the right position is found by comparing
      // the button's text with the answer.
      if (buttons[static_cast<size_t>(i)] && buttons[static_cast<size_t>(i)]->option == GameControl::single->answer()) {
        right = i;
        break;
      }
    }
  }
  // Collects the other three of the four positions in rising order.
  for (int i = 0; i < 4; ++i) {
    if (i != right) others.push_back(i);
  }
  return GetRandom(others, right, count);
}

// The draw is made anew on each call, so a second Init on the same question can name and mark
// further options.
void HelpPanel::Init(const Expert& expert) {
  if (qulityImg) PaintRoundedBox(*qulityImg, ExpertItem::QualityColor(expert.quality));
  if (expertHead) expertHead->sprite = ExpertManager::GetExpertIcon(expert.name);
  const std::string category = GameControl::single ? GameControl::single->category : "";
  ShowHint(expert.GetSkill(category));
}

void HelpPanel::ShowHint(const Skill* skill) {
  const int coin = engine::Random::Range(0, 2);
  const int k = skill ? NamedCount(skill->level, coin) : 0;
  // A missing skill or one at level 0 ends here, with no sentence written and no option marked. It
  // also keeps k - 1 below from going under 0.
  if (k <= 0) return;
  const std::vector<int> named = GetRandom(k);
  engine::Log::Debug("random : " + std::to_string(k));
  std::vector<std::string> texts;
  // The texts follow the order of `named`, so {0} is filled by its first position.
  for (int position : named) {
    const Option* option = GameControl::single ? GameControl::single->OptionsList[static_cast<size_t>(position)] : nullptr;
    texts.push_back(option ? Option::UpperFirstChar(option->option) : "");
  }
  // Two names give form 1, the "either {0} or {1}" sentence.
  const size_t form = static_cast<size_t>(k - 1);
  if (hintText) hintText->text = FormatText(LanguageService::GetStringByKey(kHintKeys[form], kHintDefaults[form]), texts);
  // The same positions go to the marks, so sentence and buttons agree.
  if (GameControl::single) GameControl::single->ExpertHelp(named);
}

// Serves both buttons. Unlike ExpertPanel::Close it leaves the first-use key alone.
void HelpPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseHelpPanel();
  AudioManager::Play(&AudioManager::click);
  PauseLevelClocks(false);
}

void HelpPanel::SetButtons(engine::Button& ok, engine::Button& close) {
  // Cleared first, so that the list holds just the current pair of subscriptions.
  clicks_.clear();
  clicks_.push_back(ok.onClick.Subscribe([this] { Close(); }));
  clicks_.push_back(close.onClick.Subscribe([this] { Close(); }));
}

HelpPanel& AddHelpPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "HelpPanel", kDialogSize,
                                   LanguageService::GetStringByKey("expert_panel_title", "Ask an expert"), look);
  engine::Node& bubble = dialog.AddChild("Tips");
  bubble.rect().anchoredPosition = {0.0f, 60.0f};
  bubble.rect().sizeDelta = {860.0f, 420.0f};
  // Head and bubble rest at x = 0 of their holders and slide there from the side when shown.
  engine::Node& headHolder = bubble.AddChild("HeadHolder");
  headHolder.rect().anchoredPosition = {-300.0f, 0.0f};
  // The inner box covers all but a rim of (250 - 216) / 2 = 17 on each side, and that rim shows
  // the quality colour. The ribbon colour is there only until Init repaints the box.
  engine::Node& quality = AddRoundedBox(headHolder, "Quality", {0.0f, 0.0f}, {250.0f, 250.0f}, 44.0f, look.ribbon);
  AddRoundedBox(headHolder, "Inner", {0.0f, 0.0f}, {216.0f, 216.0f}, 32.0f, look.card);
  engine::Image& head = AddImage(headHolder, "Head", "", {-120.0f, 0.0f}, {200.0f, 200.0f}, engine::Color::White(), true);
  engine::Node& frameHolder = bubble.AddChild("FrameHolder");
  frameHolder.rect().anchoredPosition = {120.0f, 0.0f};
  engine::Image& frame = AddImage(frameHolder, "Frame", "ui/toast", {120.0f, 0.0f}, {540.0f, 330.0f});
  engine::Text& hint = AddText(frame.node(), "Text", "", {0.0f, 0.0f}, {470.0f, 290.0f}, 48, engine::Color::Hex(0x2b1d5c));
  engine::Button& ok = AddDialogButton(dialog, "Ok", LanguageService::GetStringByKey("theme_ok", "OK"),
                                       {0.0f, -300.0f}, {420.0f, 140.0f}, ButtonKind::Primary, look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  auto& tips = bubble.AddComponent<Tips>();
  tips.head = &head;
  tips.frame = &frame;
  tips.tipsText = &hint;
  // Comes after the three pointers are set and while head and frame still stand at their side
  // offsets, x = -120 and x = 120.
  tips.Record();
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<HelpPanel>();
  panel.expertHead = &head;
  panel.qulityImg = &quality;
  panel.hintText = &hint;
  panel.tips = &tips;
  panel.SetButtons(ok, close);
  return panel;
}

}  // namespace game
