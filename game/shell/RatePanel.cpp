/*
 * Builds the rating prompt, lights its stars as they are tapped and decides what the rate button
 * does. AddRatePanel creates the nodes, hands the lit pictures to the component and binds the taps
 * through SetButtons. A star tap stores the score in rate, which the rate button then reads to
 * shake the dialog, close it, or open the store page and close it. Level clocks stop in OnEnable
 * and run on in CloseRatePanel.
 */
#include "game/shell/RatePanel.h"

#include <cmath>
#include <numbers>
#include <string>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenParts.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {
namespace {

constexpr int kStarCount = 5;
constexpr engine::Vec2 kDialogSize{900.0f, 860.0f};
constexpr float kStarSize = 140.0f;
constexpr float kStarStep = 150.0f;
/// A star below this opacity counts as not lit: lighting it pops it in.
constexpr float kLitThreshold = 0.1f;

// Each offset is taken from home and not from the last frame, so errors do not add up. The sine
// repeats every 0.1 s, which gives two full swings of 5 units within kShakeSeconds. The end puts
// the box back on home exactly and frees the rate button through isBounce.
engine::Sequence ShakeSideways(RatePanel* self, engine::Node* box) {
  const engine::Vec2 home = box->rect().anchoredPosition;
  float t = 0.0f;
  while (t < RatePanel::kShakeSeconds) {
    box->rect().anchoredPosition = {home.x + 5.0f * std::sin(t * std::numbers::pi_v<float> / 0.05f), home.y};
    co_await engine::NextFrame();
    t += engine::Time::deltaTime;
  }
  box->rect().anchoredPosition = home;
  self->isBounce = false;
}

}  // namespace

int RatePanel::openCount() { return ReadInt(kOpenCount, 0); }

void RatePanel::OnEnable() {
  PauseLevelClocks(true);
  MPlayerPrefs::SetInt(kOpenCount, openCount() + 1);
  // OnClickStar reads the opacity to tell lit from dark, so clearing it here also lets the first
  // tap pop the stars in again.
  for (engine::Image* star : stars) {
    star->color.a = 0.0f;
    star->node().rect().localScale = {1.0f, 1.0f};
  }
}

void RatePanel::Open() {
  if (PanelManager::single) PanelManager::single->OpenRatePanel();
}

void RatePanel::OnClickStar(int n) {
  engine::Log::Debug("rate : " + std::to_string(n));
  rate = n;
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    engine::Image& star = *stars[static_cast<size_t>(i)];
    engine::Node& node = star.node();
    // A pop from an earlier tap may still be running and would keep writing the scale of a star
    // that goes out below.
    engine::Tweens::Kill(node);
    // With n = 3, indices 0 to 2 light up while 3 and 4 go out. Going from 2 to 4 pops in just the
    // third and fourth star.
    if (i < n) {
      const bool wasLit = star.color.a >= kLitThreshold;
      star.color = engine::Color::White();
      if (!wasLit) {
        node.rect().localScale = {0.0f, 0.0f};
        engine::Tweens::Scale(node, 1.0f, 0.15f).Ease(engine::Ease::OutBack);
      }
    } else {
      star.color.a = 0.0f;
      node.rect().localScale = {1.0f, 1.0f};
    }
  }
}

void RatePanel::OnRateBtnClick() {
  if (isBounce) return;
  if (rate == 0) {
    Shake();
    return;
  }
  // Stored before the score is compared, so a low score counts as answered too.
  MPlayerPrefs::SetInt(kAlreadyRate, 1);
  AnalyticsMsg::Report_RatePoint(rate);
  if (rate < 5) {
    engine::Log::Debug("Do Not Rate");
    CloseRatePanel();
    return;
  }
  engine::Log::Debug("rate : " + std::to_string(rate));
  engine::Services::WebBrowser().OpenUrl(settings::kStorePageUrl);
  CloseRatePanel();
}

void RatePanel::Shake() {
  if (!panel) return;
  // Set before the sequence starts: OnRateBtnClick ignores presses while it is true, so a second
  // press cannot take a shifted position as home.
  isBounce = true;
  StartSequence(ShakeSideways(this, panel), "Shake");
}

void RatePanel::CloseRatePanel() {
  AudioManager::Play(&AudioManager::click);
  if (GameCommon::single) GameCommon::single->escape = true;
  PauseLevelClocks(false);
  if (PanelManager::single) PanelManager::single->CloseRatePanel();
  engine::Log::Debug("Close");
}

void RatePanel::SetButtons(const std::vector<engine::Button*>& starButtons, engine::Button& rateButton,
                           engine::Button& close) {
  clicks_.clear();
  for (size_t i = 0; i < starButtons.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    clicks_.push_back(starButtons[i]->onClick.Subscribe([this, n] { OnClickStar(n); }));
  }
  clicks_.push_back(rateButton.onClick.Subscribe([this] { OnRateBtnClick(); }));
  clicks_.push_back(close.onClick.Subscribe([this] { CloseRatePanel(); }));
}

RatePanel& AddRatePanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog =
      AddDialog(canvas, "RatePanel", kDialogSize, LanguageService::GetStringByKey("rate_title", "Rate us"), look);
  AddText(dialog, "Question", LanguageService::GetStringByKey("rate_text", "What do you think of the game?"),
          {0.0f, 210.0f}, {760.0f, 170.0f}, 52, look.text);
  std::vector<engine::Image*> lit;
  std::vector<engine::Button*> starButtons;
  for (int i = 0; i < kStarCount; ++i) {
    // Centres the row: i = 0 to 4 gives x = -300, -150, 0, 150 and 300, with gaps of 10 between
    // stars 140 wide.
    const float x = (static_cast<float>(i) - (kStarCount - 1) / 2.0f) * kStarStep;
    engine::Image& slot =
        AddImage(dialog, "Star" + std::to_string(i + 1), "settings/star_empty", {x, 10.0f}, {kStarSize, kStarSize},
                 look.ribbon);
    // AddImage makes pictures that take no taps, so the slot must be switched on for its button to
    // be hit.
    slot.raycastTarget = true;
    lit.push_back(&AddImage(slot.node(), "Lit", "settings/star", {0.0f, 0.0f}, {kStarSize, kStarSize}));
    starButtons.push_back(&slot.node().AddComponent<engine::Button>());
  }
  engine::Button& rateButton = AddDialogButton(dialog, "Rate", LanguageService::GetStringByKey("rate_button", "Rate"),
                                               {0.0f, -240.0f}, {520.0f, 150.0f}, ButtonKind::Primary, look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<RatePanel>();
  panel.stars = lit;
  panel.panel = &dialog;
  panel.SetButtons(starButtons, rateButton, close);
  return panel;
}

}  // namespace game
