// A full-screen house ad of the desktop inventory, drawn above every screen in the persistent scene:
// the game's own art and texts, an "Ad" chip and a close button. A video card counts down before its
// reward is earned; an interstitial card can be closed at once. While a card is up the game stands
// still (time scale 0), as it does on a phone while the network's ad covers the app.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class HouseAdCard : public engine::SceneSingle<HouseAdCard> {
 public:
  static constexpr double kVideoSeconds = 5.0;

  /// Runs once when a video card's countdown has run out.
  std::function<void()> onFinished;
  /// Runs once when the card goes, however it goes.
  std::function<void()> onClosed;

  engine::Text* countdown = nullptr;
  engine::Text* countdownLabel = nullptr;
  /// Shown in place of the count once the reward is earned.
  engine::Node* tick = nullptr;

  /// Takes the card away: the player's close, or the back key.
  void Close();
  bool rewarded() const { return rewarded_; }

  void SetButton(engine::Button& close);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowLeft();
  double left_ = 0.0;
  bool video_ = false;
  bool rewarded_ = false;
  bool closed_ = false;
  float timeScaleBefore_ = 1.0f;
  engine::Subscription click_;
  friend HouseAdCard& OpenHouseVideo(std::function<void()>, std::function<void()>);
};

/// Puts a rewarded-video card up; `finished` runs when its countdown runs out, `closed` when it goes.
HouseAdCard& OpenHouseVideo(std::function<void()> finished, std::function<void()> closed);
/// Puts an interstitial card up; `closed` runs when it goes.
HouseAdCard& OpenHouseInterstitial(std::function<void()> closed);

}  // namespace game
