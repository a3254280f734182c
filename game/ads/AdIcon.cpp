/*
 * Drives the video button's scale, badge colour and picture frame by frame from the shared hasAd
 * flag. Start grows the button from nothing, and its completion refreshes the flag; after that
 * Update redraws it until the level is won. A tap goes to AdManager with the reward type of the
 * running game mode, and AddAdIcon builds the whole button.
 */
#include "game/ads/AdIcon.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentReports.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/ScreenParts.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr int kFirstLevelWithState = 3;

// The level in play, whichever mode it belongs to, or null when neither control exists.
const LevelControl* Level() {
  if (GameControl::single) return GameControl::single;
  return NewGameControl::single;
}

}  // namespace

void AdIcon::Start() {
  node().rect().localScale = {0.0f, 0.0f};
  growing_ = true;
  grow_ = engine::Tweens::Scale(node(), 1.0f, kGrowSeconds).OnComplete([this] {
    growing_ = false;
    AdBtnState();
  });
}

void AdIcon::AdBtnState() {
  // Below level 3 the flag keeps its earlier value, which starts as true, so the level 2 button
  // looks ready.
  if (GameCommon::level() < kFirstLevelWithState) return;
  hasAd = AdManager::rewardedAdIsLoaded();
  engine::Log::Debug(std::string("hasAd : ") + (hasAd ? "True" : "False"));
}

void AdIcon::Update() {
  if (GameCommon::level() == 1) {
    node().rect().localScale = {0.0f, 0.0f};
    return;
  }
  const LevelControl* level = Level();
  // While the button grows, the tween owns localScale; writing it here would cut the animation
  // short.
  if (growing_ || !level || level->isWin) return;
  const std::vector<std::string>& frames = hasAd ? hasAd_sprite : noAd_sprite;
  if (frames.empty()) {
    // With no pictures to swap, readiness is shown by size alone: full when a video is ready,
    // hidden when not.
    node().rect().localScale = hasAd ? engine::Vec2{1.0f, 1.0f} : engine::Vec2{0.0f, 0.0f};
    return;
  }
  node().rect().localScale = {1.0f, 1.0f};
  if (badge) badge->color = hasAd ? badgeColor : greyColor;
  frameTimer_ += engine::Time::deltaTime;
  if (frameTimer_ >= kFrameSeconds) {
    frameTimer_ = 0.0f;
    ++frame_;
  }
  // The counter is not reset when the lists swap, so the modulo keeps it in range: frame 3 is
  // index 1 of two pictures and index 0 of one.
  if (tvimg) tvimg->sprite = frames[frame_ % frames.size()];
}

void AdIcon::OnClick() {
  // AdManager checks this too, but returning here also keeps the click sound and the reports from
  // running without a video.
  if (!AdManager::rewardedAdIsLoaded()) return;
  AudioManager::Play(&AudioManager::click);
  if (NewGameControl::single) {
    AdManager::UserChoseToWatchAd(kAlternateReward);
  } else if (GameControl::single) {
    AdManager::UserChoseToWatchAd(kClassicReward);
  }
  AnalyticsMsg::Report_RewardAd("icon");
  ExperimentReports::VideoAsked("icon");
}

void AdIcon::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

AdIcon& AddAdIcon(engine::Node& canvas, engine::Vec2 pos) {
  constexpr float kSide = 140.0f;
  engine::Image& badge = AddImage(canvas, "AdIcon", "ui/circle", pos, {kSide, kSide}, engine::Color::Hex(0xff7f66));
  badge.raycastTarget = true;
  engine::Node& node = badge.node();
  auto& button = node.AddComponent<engine::Button>();
  node.AddComponent<ButtonAnim>();
  engine::Image& tv = AddImage(node, "TV", "settings/video", {0.0f, 4.0f}, {96.0f, 96.0f});
  auto& icon = node.AddComponent<AdIcon>();
  icon.tvimg = &tv;
  icon.badge = &badge;
  icon.badgeColor = badge.color;
  icon.greyColor = engine::Color::Hex(0x9a96a8);
  icon.hasAd_sprite = {"settings/video", "settings/video_1"};
  icon.noAd_sprite = {"settings/video"};
  icon.SetButton(button);
  return icon;
}

}  // namespace game
