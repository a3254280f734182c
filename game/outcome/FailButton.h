// The row under a given-up question: retry (a new level, paid with coins in the classic play, free in
// the alternate one) and home. While it shows, the booster bar is hidden and the clock sits behind it.
// Showing it is also the moment of the failure interstitial.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class FailButton : public engine::Component {
 public:
  static constexpr int kPrice = 20;
  static constexpr int kCheapPrice = 15;
  /// Seconds that must have passed since the last failure interstitial.
  static constexpr int kInterstitialGap = 30;
  /// Levels up to this one never see the failure interstitial.
  static constexpr int kInterstitialFromAbove = 3;

  /// The level screen's booster bar.
  engine::Node* daoju = nullptr;
  engine::Node* retry = nullptr;
  /// The retry's price labels; the alternate play's free retry has neither.
  engine::Node* retry20 = nullptr;
  engine::Node* retry15 = nullptr;
  engine::Tween tween;
  /// The retry pulse: 0 → 1 → 0 over one loop.
  engine::AnimationCurve ease;
  int price = kPrice;

  /// Classic retry: pays `price` coins and starts a new level with a new category roll.
  void TryAgain();
  /// Alternate retry: starts the level again, free.
  void TryAgain_New();
  void Home();

  /// The retry button runs the retry of the play on screen.
  void SetButtons(engine::Button& retryButton, engine::Button& homeButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowInterstitial();
  void SetPrice();

  std::vector<engine::Subscription> clicks_;
};

}  // namespace game
