// The free-coins panel of the free-coins experiment's group "Change": when the coins fall short of a
// level's price (the start screen's play button, the failure row's retry) it offers 20 coins for a
// rewarded video, or the shop. Without a video ready the shop's coin page opens instead. Hidden until
// the panel manager opens it.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class ButtonColor;

class GetMoneyPanel : public engine::SceneSingle<GetMoneyPanel> {
 public:
  static constexpr int kRewardType = 5;
  static constexpr int kRewardCoins = 20;

  /// The video offer's look: grey while no video is ready.
  ButtonColor* videoLook = nullptr;

  /// The panel when a video is ready, else the shop's coin page.
  static void Open();
  void OnClickAD();
  /// The reward of the panel's video: 20 coins, then the panel closes.
  void OnAdReward();
  void OnClickShop();
  void Close();

  struct Buttons {
    engine::Button* video;
    engine::Button* shop;
    engine::Button* close;
  };
  void SetButtons(const Buttons& buttons);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<engine::Subscription> clicks_;
};

/// The panel under `canvas` in the look of theme `themeId`.
GetMoneyPanel& AddGetMoneyPanel(engine::Node& canvas, int themeId);

}  // namespace game
