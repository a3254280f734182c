// The failure dialog of both level screens, opened after a wrong answer or a time-out. It offers one
// continue of the same level (a heart in the classic play, or 30 energy when no heart is left; a
// rewarded video in the alternate play) or giving up, which leaves the retry/home row on the screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;
class FailButton;
class HintObject;

class FailPanel : public Dialog<FailPanel, PanelId::failPanel> {
 public:
  static constexpr int kEnergyPrice = 30;
  /// The reward type of the continue for a video: Relife_New.
  static constexpr int kVideoRewardType = 11;
  /// Seconds the "no video" toast stays before it fades.
  static constexpr float kToastTime = 1.0f;

  /// The free continue, shown while a heart is left.
  engine::Node* ContinueGroup = nullptr;
  /// The continue for energy, shown when no heart is left.
  engine::Node* CoinGroup = nullptr;
  /// The continue for a video, in the alternate play.
  engine::Node* NewContinue = nullptr;
  /// The retry/home row (its component is failButton), shown after giving up.
  engine::Node* Buttons = nullptr;
  FailButton* failButton = nullptr;
  /// A continue has been taken: further continue taps are ignored.
  bool isclicked = false;
  HintObject* hintObject = nullptr;
  /// The fame the level would have paid.
  engine::Text* restTimeText = nullptr;
  /// The video continue's grey look while no video is loaded.
  ButtonColor* videoButton = nullptr;

  /// "X" and resttime / 2 right-aligned in three characters.
  void SetRestTime(int resttime);
  static std::string FormatRestTime(int resttime);

  /// Classic: a heart buys a new question at the same position.
  void Relife();
  /// Classic: 30 energy buy it; short of energy, the shop's energy page opens over the panel.
  void RelifeByEnergy();
  /// Alternate: a rewarded video, or the "no video" toast.
  void WatchADToContinue();
  /// The reward of the continue video (reward type 11).
  void Relife_New();
  void GiveUp();
  void GiveUp_New();
  /// The choices as the level's play has them: a heart or energy (classic), the video (alternate).
  void ShowHeartOrEnergyContinue();
  void ShowVideoContinue();
  void Close();

  /// The give-up button runs the give-up of the play on screen.
  void SetButtons(engine::Button& freeContinue, engine::Button& energyContinue, engine::Button& videoContinue,
                  engine::Button& giveUp);

 protected:
  /// Picks the offer: by hearts in the classic play, the video in the alternate one.
  void OnEnable() override;

 private:
  void ShowButtons();

  std::vector<engine::Subscription> clicks_;
};

/// The failure dialog and its retry/home row under `canvas` of a level screen, in the look of theme
/// `themeId`. Add it after the level controller (the alternate play's free retry shows no price), then
/// move the high layers of the clock and the counters last so that they draw above it; set
/// `failButton->daoju` to the booster bar. It hides itself when the scene starts.
FailPanel& AddFailPanel(engine::Node& canvas, int themeId);

}  // namespace game
