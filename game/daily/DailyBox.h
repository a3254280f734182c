// The daily gift box: on a new day it shakes on the start screen until the player taps, then opens
// and gives two expert cards and 30 coins. Videos double the coins (reward type 2) and add a third
// card (reward type 3). A missed day starts the day count again.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"
#include "engine/seq/Sequence.h"
#include "engine/tween/Tween.h"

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

class DailyBox : public engine::SceneSingle<DailyBox> {
 public:
  static constexpr int kCoinRewardType = 2;
  static constexpr int kCardRewardType = 3;
  static constexpr int kDailyCoin = 30;

  /// The gift box parts, as in the pass box: body, lid with its closed and open pictures, rays, shadow.
  engine::Node* box = nullptr;
  engine::Node* hat = nullptr;
  engine::CanvasGroup* hat1 = nullptr;
  engine::CanvasGroup* hat2 = nullptr;
  engine::Image* hikari = nullptr;
  engine::Image* shadow = nullptr;
  /// The cards, the coins and the buttons, faded in once the box is open.
  engine::CanvasGroup* reward = nullptr;
  engine::Text* coinText = nullptr;
  int dailyCoin = kDailyCoin;
  ExpertItem* card1 = nullptr;
  ExpertItem* card2 = nullptr;
  /// Its slot stays hidden until the card video was watched.
  ExpertItem* card3 = nullptr;
  /// The button rows with and without the video offers.
  engine::Node* ADButton = nullptr;
  engine::Node* NoAdButton = nullptr;
  engine::Button* coinAd = nullptr;
  engine::Button* cardAd = nullptr;
  ButtonColor* coinbtn = nullptr;
  ButtonColor* cardbtn = nullptr;
  /// The collect buttons of both rows.
  engine::Button* getAd = nullptr;
  engine::Button* getNoAd = nullptr;
  int n = 0;
  int total_singdays = 0;
  engine::Tween tween;
  bool isopen = false;
  bool isClose = false;
  bool wasGetRewardCoin = false;
  bool wasGetRewardCard = false;

  /// Shows the shaking box when a new day has begun; otherwise stays hidden.
  void Show();
  bool isDayPass();
  void OpenBox();
  void BoxAnim();
  void ShowReward();
  void SetData();
  void ShowButton();
  void WatchADS_Coin();
  /// The reward of the coin video.
  void OnFinishRewardWithCoin();
  void WatchADS_Card();
  /// The reward of the card video.
  void OnFinishRewardWithCard();
  void SetButtonState();
  /// The collect button.
  void Get();
  void Close();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Sequence Opening();
  void ResetBox();

  engine::Tween spin_;
  std::vector<engine::Subscription> clicks_;
  std::vector<engine::Subscription> rewardPlugs_;
};

/// The hidden gift box over the whole `canvas`, in the look of theme `themeId`.
DailyBox& AddDailyBox(engine::Node& canvas, int themeId);

}  // namespace game
