// Unlocks a locked category before the player's level reaches it: for 50 coins, or for a rewarded
// video (reward type 14); or plays a normal level toward the unlock level. Opens over the category
// grid, hidden until then.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;

class CategoryUnlockPanel : public Dialog<CategoryUnlockPanel, PanelId::categoryunlockPanel> {
 public:
  static constexpr int kUnlockCoins = 50;
  static constexpr int kRewardType = 14;

  std::string category_target;
  engine::Text* unlockText = nullptr;
  engine::Image* icon = nullptr;
  /// The video offer's look: grey while no video is ready.
  ButtonColor* videoLook = nullptr;

  void SetTarget(const std::string& category);
  void Open();
  /// 50 coins unlock the target; with fewer the shop opens once the panel has closed.
  void OnCickCoin();
  void OnClickAd();
  /// The reward of the panel's video.
  void OnADReward();
  void UnlockTarget();
  /// A normal level of the alternate play.
  void OnClickGO();
  void Close();

  struct Buttons {
    engine::Button* coin;
    engine::Button* video;
    engine::Button* go;
    engine::Button* close;
  };
  void SetButtons(const Buttons& buttons);

 protected:
  void Awake() override;
  void OnEnable() override;
  /// The text follows a language change at once.
  void Update() override;

 private:
  void WriteUnlockText();

  engine::Subscription rewardPlug_;
  std::vector<engine::Subscription> clicks_;
};

/// The hidden unlock panel under `canvas` in the look of theme `themeId`.
CategoryUnlockPanel& AddCategoryUnlockPanel(engine::Node& canvas, int themeId);

}  // namespace game
