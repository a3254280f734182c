// The lower half of the classic success panel: the ten-level bar "{0} / 10" that moves one step per
// passed level, the golden box that every tenth level waits to be tapped open (two expert cards and
// 30 coins), and then the video offers and the next-level button. It also starts the crediting of
// the level's coins and fame, so the counters move after the bar.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/play/alternate/RewardPieces.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;
class ExpertItem;
class NextBtn;

class GoldenBox : public engine::Component {
 public:
  static constexpr int kSteps = 10;
  static constexpr int kBoxCoins = 30;
  /// Seconds after the bar settles until the credit or the golden box, and until the offers.
  static constexpr double kAfterFill = 0.85;
  static constexpr double kButtonsAfterFill = 2.75;
  static constexpr double kFrameInterval = 0.1;
  static constexpr double kAfterLastFrame = 0.15;

  /// One video offer: its button, look and pulse.
  struct Offer {
    engine::Button* button = nullptr;
    ButtonColor* color = nullptr;
    engine::Tween tween;
  };

  engine::Image* progressImg = nullptr;
  engine::Text* progressText = nullptr;
  int progress = 0;
  /// The bar's group.
  engine::CanvasGroup* canvasGroup = nullptr;
  /// Button rows with and without video offers; each holds a next-level button.
  engine::CanvasGroup* ADButton = nullptr;
  engine::CanvasGroup* NoAdButton = nullptr;
  NextBtn* adNext = nullptr;
  NextBtn* noAdNext = nullptr;
  /// The golden box, faded as a whole, and its lid whose poses are the opening frames (0 = closed).
  engine::CanvasGroup* box = nullptr;
  engine::Node* boxLid = nullptr;
  std::vector<LidPose> boxSprite;
  engine::Button* boxButton = nullptr;
  /// The two reward cards.
  engine::CanvasGroup* reward = nullptr;
  ExpertItem* card1 = nullptr;
  ExpertItem* card2 = nullptr;
  /// Any of them may be missing from a layout.
  Offer energybtn1, energybtn2, coinbtn1, coinbtn2;
  /// The offers' pulse.
  engine::AnimationCurve ease;
  bool showing = false;
  bool waitOpen = false;
  bool haswatch = false;
  bool haswatchCoin = false;

  /// The step before this level's pass (the level just played), bar hidden.
  void InitProgress();
  void Show();
  void AddReward();
  void ShowBox();
  /// Plays the frames; only the success panel calls it, once waitOpen is set.
  void OpenBox();
  void Getcoin();
  void ResetBox();
  void ShowButton();
  void WatchAds_WithEnergy20();
  void WatchAds_WithEnergy30();
  void WatchAds_WithCoin20();
  void WatchAds_WithCoin15();

  /// The bar's step for the stored level `level` after a pass: 1 … 10, 10 on every tenth level.
  static int StepAfterPass(int level);

 protected:
  void Awake() override;

 private:
  /// Fades in; then, with the advanced level, one step on and the credit and offers, or at the tenth the box.
  engine::Sequence ShowFlow();
  engine::Sequence BoxIn();
  engine::Sequence OpenFrames();
  /// Draws the two cards and credits them; returns the experts won.
  std::vector<std::string> DrawCards();
  void ShowProgressText(int p);
  /// The shared part of the four offers; false when nothing happened.
  bool TakeOffer(Offer& offer, bool& flag, int rewardType, const char* source);
  std::array<Offer*, 4> Offers() { return {&energybtn1, &energybtn2, &coinbtn1, &coinbtn2}; }
  std::vector<engine::Subscription> clicks_;
};

}  // namespace game
