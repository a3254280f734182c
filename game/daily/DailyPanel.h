// The sign-in calendar: seven days of coins in a cycle that moves on by one day per sign-in and wraps
// after the seventh. Shown by the start-up check when a new day has begun; a video doubles today's
// coins (reward type 12), which the sign-in then pays. Hidden until the panel manager opens it.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/daily/DailyDays.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;
class DailyReward;

class DailyPanel : public Dialog<DailyPanel, PanelId::dailyPanel> {
 public:
  /// The reward type of the double-the-coins video.
  static constexpr int kVideoRewardType = 12;
  static constexpr float kOpenTime = 0.3f;

  /// Coins per cycle day.
  static std::array<int, DailyDays::kCycle> num() { return {25, 25, 50, 25, 25, 50, 100}; }
  static constexpr int adPower = 2;

  /// The seven cells, in cycle order.
  std::vector<DailyReward*> daily;
  /// The visible body.
  engine::Node* dailypanel = nullptr;
  engine::Button* doublebtn = nullptr;
  ButtonColor* doubleColor = nullptr;
  engine::Text* doubleText = nullptr;
  /// Beside the double button; the green one alone when no video is loaded. Both sign in.
  engine::Button* signbtn_red = nullptr;
  engine::Button* signbtn_green = nullptr;
  /// Today's coins are doubled.
  bool dailyDouble = false;
  /// Today's cycle index, and the sign-in total after today.
  int n = 0;
  int total_singdays = 0;

  /// Opens the calendar when a new day has begun; otherwise it stays hidden.
  void Show();
  bool isDayPass();
  void SignIn();
  void SetData();
  void OnDoubleClick();
  /// The reward of the double video.
  void DoubleDailyReward();
  void CloseAds();
  void Close();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Sequence SignSequence();
  void GreyDoubleButton();
  void SetSignButtonsInteractable(bool on);

  engine::Tween attention_;
  engine::Subscription rewardPlug_;
  std::vector<engine::Subscription> clicks_;
};

/// The calendar dialog under `canvas` in the look of theme `themeId`.
DailyPanel& AddDailyPanel(engine::Node& canvas, int themeId);

}  // namespace game
