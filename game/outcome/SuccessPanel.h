// The classic play's level-passed panel. It pays 10 coins and half the seconds left on the clocks in
// fame, both times a multiplier the player reveals by opening the reward box; then the ten-level bar
// of the golden box moves on, the counters are credited, and the video offers and the next-level
// button appear. The level controller prepares it when the level is passed (Init, before the level
// number advances), and after the bravo pause pays it (SetPassReward) and opens it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class GoldenBox;
class PassBox;
class coinbtnTest;
/// The experiment button by another name, so that the panel's field can carry the design's name.
using CoinMultiplierButton = coinbtnTest;
class PassBoxGroup;
class Salute;

class SuccessPanel : public engine::SceneSingle<SuccessPanel> {
 public:
  static constexpr int kLevelCoins = 10;
  static constexpr double kUpdateRewardDelay = 2.0;
  static constexpr double kShowProgressDelay = 4.0;
  static constexpr double kParticleTime = 4.75;
  static constexpr float kWobbleDegrees = 3.5f;
  static constexpr int kWobbleLoops = 99;
  static constexpr float kBannerStart = 0.105f;

  PassBox* box = nullptr;
  PassBoxGroup* boxGroup = nullptr;
  /// The player picks one of three boxes (the UI experiment's group 1) instead of tapping one.
  bool threeBoxes = false;
  GoldenBox* goldenBox = nullptr;
  /// An experiment's coin-multiplier video button; hidden when a box of the three-box choice opens.
  CoinMultiplierButton* coinbtnTest = nullptr;
  int rewardCoin = kLevelCoins;
  int rewardFame = 0;
  std::array<int, 5> times = {2, 3, 4, 5, 6};
  int time = 1;
  bool isopen = false;
  /// Everything below the banner.
  engine::CanvasGroup* canvaGroup = nullptr;
  /// The banner's clip, revealed from the middle by its width (the banner's fill).
  engine::Node* flagImg = nullptr;
  engine::Text* cointext = nullptr;
  engine::Text* fameText = nullptr;
  /// Flying fame starts here.
  engine::Image* fameimg = nullptr;
  Salute* salute = nullptr;
  std::vector<engine::Node*> star;
  engine::Image* hikari = nullptr;
  engine::Tween tweenBox;
  engine::Tween tweenHikari;
  /// The box wobble: out to one side, through the rest position to the other, and back.
  engine::AnimationCurve ease;
  /// The fame badge per player level; levels past the end show the last.
  std::vector<std::string> levelicon;
  /// One per button row.
  std::vector<engine::Button*> homeButtons;

  /// Multiplier chances in percent, in the order of `times`.
  static std::array<int, 5> chance() { return {50, 20, 15, 10, 5}; }
  /// The multiplier a roll of 0..99 draws.
  int TimesOfRoll(int roll) const;

  void Init();
  void SetPassReward(int restTime);
  void Open();
  void SetFameIcon();
  /// A tap on the single box.
  void OnClick();
  void OpenBox();
  /// A tap on one box of the three-box choice.
  void OpenBox(PassBox& opened);
  void GetCardTimes();
  void UpdateReward();
  /// Credits coins and fame; the golden box calls it once its bar has moved.
  void AddReward();
  void ShowProgress();
  /// A tap on the golden box, which counts only while it waits to be opened.
  void OpenGoldenBox();
  void BackToHome();
  void Close();
  bool isShowing() const;
  /// Both labels: "X " + coins and "X " + fame.
  void ShowRewardTexts();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetBannerFill(float fill);
  engine::Sequence OpenFlow();
  void ShowBoxes();
  void OpenChosen(PassBox& opened);
  float bannerWidth_ = 0.0f;
  float bannerFill_ = 1.0f;
  engine::Subscription goldenClick_;
  std::vector<engine::Subscription> clicks_;
};

/// The hidden panel over the whole `canvas`: dimmed screen, banner and stars, box, coin and fame
/// rows, the golden-box bar and the button rows, in the look of theme `themeId`.
SuccessPanel& AddSuccessPanel(engine::Node& canvas, int themeId);

}  // namespace game
