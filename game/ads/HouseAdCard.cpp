/*
 * Builds and runs the full-screen house ads: a video card with a countdown and a plain
 * interstitial. Each Open function lays out the shared parts, adds its own, then attaches a
 * HouseAdCard and hands it the callbacks. The card stops the game's time scale while it is up, so
 * the countdown runs on unscaled time. The finished callback fires once when the countdown ends.
 * The closed callback fires once however the card goes, with closed_ guarding the button, the back
 * key and destruction.
 */
#include "game/ads/HouseAdCard.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

// Half of the 1920-unit design height.
constexpr float kHalfHeight = 960.0f;
constexpr engine::Color kInk = engine::Color::Hex(0x1f3b4d);
constexpr engine::Color kCoral = engine::Color::Hex(0xff7f66);

std::string Text(const char* key, const char* english) { return LanguageService::GetStringByKey(key, english); }

// Takes a position measured from the centre and measures it from the top edge instead. A y of 890
// becomes 890 - 960 = -70, so the node stays 70 units below the top on a screen of any height.
void PinToTop(engine::Node& node) {
  auto& r = node.rect();
  r.anchorMin = r.anchorMax = {0.5f, 1.0f};
  r.anchoredPosition.y -= kHalfHeight;
}

/// The parts both cards share: the blocker that takes every tap, the art, the title, the "Ad" chip and
/// the close button.
struct CardBase {
  // Both point into the persistent scene's tree, which owns the objects; nothing here frees them.
  engine::Node* root;
  engine::Button* close;
};

CardBase AddCardBase(const std::string& name, const char* textKey, const char* englishText) {
  // BannerSpace refits only the active scene's Canvas, so a card under this root keeps the full
  // screen.
  engine::Node& root = engine::SceneManager::PersistentScene().root().AddChild(name);
  root.rect().Stretch();
  // Opaque and hit: nothing under the card can be pressed.
  root.AddComponent<engine::Image>().color = engine::Color::Hex(0x0f0a24);
  engine::Image& art = AddImage(root, "Art", "start/1/bg", {0.0f, 0.0f}, {0.0f, 0.0f});
  art.node().rect().Stretch();

  AddText(root, "Title", "QUIZZARO", {0.0f, 560.0f}, {1000.0f, 200.0f}, 150, kCoral);
  AddImage(root, "Ribbon", "start/1/ribbon", {0.0f, 400.0f}, {760.0f, 130.0f});
  AddImage(root, "Coin", "counters/coin_0", {0.0f, 130.0f}, {300.0f, 300.0f}, engine::Color::White(), true);
  AddText(root, "Text", Text(textKey, englishText), {0.0f, -170.0f}, {920.0f, 300.0f}, 62, kInk);

  const DialogLook look = DialogLook::ForTheme(1);
  engine::Node& chip = AddRoundedBox(root, "AdLabel", {-440.0f, 890.0f}, {150.0f, 76.0f}, 38.0f, engine::Color::Hex(0xf5c542));
  PinToTop(chip);
  AddText(chip, "Label", Text("house_ad_label", "Ad"), {0.0f, 0.0f}, {140.0f, 70.0f}, 44, kInk);
  engine::Button& close = AddDialogButton(root, "Close", "X", {440.0f, 890.0f}, {120.0f, 120.0f}, ButtonKind::Secondary, look);
  PinToTop(close.node());
  return {&root, &close};
}

}  // namespace

void HouseAdCard::Awake() {
  SceneSingle::Awake();
  // The network's ad covers the app, whose clocks and animations then stand still.
  timeScaleBefore_ = engine::Time::timeScale;
  engine::Time::timeScale = 0.0f;
}

void HouseAdCard::Start() { ShowLeft(); }

void HouseAdCard::OnDestroy() {
  SceneSingle::OnDestroy();
  engine::Time::timeScale = timeScaleBefore_;
  // Gone without a close (the run ended): the network still reports the dismiss.
  if (!closed_) {
    closed_ = true;
    if (onClosed) onClosed();
  }
}

void HouseAdCard::Update() {
  // Tested before the video_ check, so the back key closes either kind of card, even in the middle
  // of a countdown.
  if (engine::Input::backKeyDown()) {
    engine::Input::UseBackKey();
    Close();
    return;
  }
  if (!video_ || rewarded_) return;
  // Scaled time stands still while the card is up, so the countdown would never move on it.
  left_ -= engine::Time::unscaledDeltaTime;
  if (left_ <= 1e-6) {
    left_ = 0.0;
    // Set before the callback, and checked at the top of Update, so the reward is reported only
    // once.
    rewarded_ = true;
    if (onFinished) onFinished();
  }
  ShowLeft();
}

void HouseAdCard::ShowLeft() {
  if (!video_) return;
  // Rounds up, so 4.2 seconds left reads 5. The small tolerance stops float error from adding a
  // second: 3.0000004 reads 3, not 4.
  const int seconds = static_cast<int>(std::ceil(left_ - 1e-6));
  if (countdown) countdown->text = rewarded_ ? "" : std::to_string(seconds);
  if (tick) tick->SetActive(rewarded_);
  if (countdownLabel) {
    countdownLabel->text = rewarded_ ? Text("house_video_done", "Reward earned!")
                                     : FormatText(Text("house_video_countdown", "Reward in {0} s"), {std::to_string(seconds)});
  }
}

void HouseAdCard::SetButton(engine::Button& close) {
  click_ = close.onClick.Subscribe([this] { Close(); });
}

// Closing a video before its countdown ends calls onClosed without onFinished, so no reward is
// reported.
void HouseAdCard::Close() {
  if (closed_) return;
  // Set first so that a second tap, or the OnDestroy that follows, does not report the close
  // again.
  closed_ = true;
  // Gone for the network at once, though the object goes at the frame's end.
  if (single == this) single = nullptr;
  // Restored before onClosed, so the handler runs with the time scale the game had when the card
  // opened.
  engine::Time::timeScale = timeScaleBefore_;
  engine::Node::Destroy(&node());
  if (onClosed) onClosed();
}

// The returned reference is valid only until the card's node is destroyed, which Close brings
// about.
HouseAdCard& OpenHouseVideo(std::function<void()> finished, std::function<void()> closed) {
  CardBase base = AddCardBase("HouseVideo", "house_video_text", "Thousands of questions in 17 languages. How much do you know?");
  engine::Node& root = *base.root;
  AddImage(root, "Ring", "ui/ring", {0.0f, -470.0f}, {230.0f, 230.0f}, kCoral);
  engine::Text& number = AddText(root, "Countdown", "", {0.0f, -470.0f}, {200.0f, 200.0f}, 100, kInk);
  engine::Image& tick = AddImage(root, "Tick", "start/tick", {0.0f, -470.0f}, {130.0f, 130.0f}, kCoral, true);
  tick.node().SetActive(false);
  engine::Text& label = AddText(root, "CountdownText", "", {0.0f, -650.0f}, {920.0f, 110.0f}, 56, kInk);
  auto& card = root.AddComponent<HouseAdCard>();
  // ShowLeft reads these fields from Start onwards, so they are filled in by the same call that
  // adds the component.
  card.video_ = true;
  card.left_ = HouseAdCard::kVideoSeconds;
  card.countdown = &number;
  card.countdownLabel = &label;
  card.tick = &tick.node();
  card.onFinished = std::move(finished);
  card.onClosed = std::move(closed);
  card.SetButton(*base.close);
  return card;
}

HouseAdCard& OpenHouseInterstitial(std::function<void()> closed) {
  CardBase base = AddCardBase("HouseInterstitial", "house_inter_text", "Play every day and climb the ranking!");
  // What a day of play brings: coins, energy, fame.
  constexpr const char* kRewards[] = {"counters/coin_1", "counters/energy", "counters/fame_3"};
  // Centres fall at x = -300, 0 and 300; with icons 200 wide that leaves gaps of 100.
  for (int i = 0; i < 3; ++i) {
    AddImage(*base.root, "Reward" + std::to_string(i), kRewards[i], {-300.0f + 300.0f * static_cast<float>(i), -520.0f},
             {200.0f, 200.0f}, engine::Color::White(), true);
  }
  auto& card = base.root->AddComponent<HouseAdCard>();
  // This card gets no finished callback and no countdown parts, so its close is all it reports.
  card.onClosed = std::move(closed);
  card.SetButton(*base.close);
  return card;
}

}  // namespace game
