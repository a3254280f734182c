// The alternate play's level-passed panel: fame from the seconds left on the clocks, one step of the
// ten-level reward box, a 20-coin video and the button to the next level. The level controller
// prepares it when the level is passed (Init), pays it and opens it half a second later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;
class NewPassBox;
class RankingPanel;
class NextBtn;
class Salute;

class NewSuccessPanel : public engine::SceneSingle<NewSuccessPanel> {
 public:
  static constexpr int kVideoCoins = 20;
  /// The reward type of its video: kVideoCoins coins.
  static constexpr int kVideoRewardType = 6;

  Salute* salute = nullptr;
  engine::Image* fameimg = nullptr;
  /// The fame icon per player level; levels past the end show the last.
  std::vector<std::string> levelicon;
  /// The fame this level pays, "+{0}".
  engine::Text* fameText = nullptr;
  NewPassBox* smallBox = nullptr;
  engine::Node* title = nullptr;
  /// The ranking strip; hidden in category mode.
  RankingPanel* rankingPanel = nullptr;
  int rewardFame = 0;
  engine::Button* ADButton = nullptr;
  ButtonColor* ADButtonColor = nullptr;
  NextBtn* ContinueBtn = nullptr;
  engine::Button* HomeButton = nullptr;
  engine::Tween adtween;
  engine::Ease ease = engine::Ease::OutSine;
  /// The 20-coin video was taken on this opening of the panel.
  bool haswatchCoin = false;

  NewPassBox& passBox() const { return *smallBox; }

  void Init();
  void SetPassReward(int restTime);
  void Open();
  void Close();
  /// The ad button (only with a video loaded) and the continue button, once the box has settled.
  void ShowButton();
  void SetFameIcon();
  /// Opens the ranking strip, which improves the player's place once and plays the climb.
  void ShowRankPanel();
  void AddReward();
  void WatchAds_WithCoin20();
  void BackHome();
  /// The cross-promotion strip over the panel, unless ads are removed; pull() closes it again.
  void push();
  void pull();
  bool isShowing() const;

 protected:
  void Awake() override;

 private:
  void SetButtonsShown(bool ad, bool next);
  engine::Subscription adClick_;
  engine::Subscription nextClick_;
  engine::Subscription homeClick_;
};

/// The hidden panel over the whole `canvas`: dimmed screen, card, fame row, reward box, buttons.
NewSuccessPanel& AddNewSuccessPanel(engine::Node& canvas, int themeId);

}  // namespace game
