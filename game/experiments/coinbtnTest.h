// The coin-multiplier video button of the classic success panel (an experiment's button): a video
// multiplies the level's sums once more. With the UI experiment switched off nothing shows it; the
// success panel still holds it, hidden, and hides it when a box of the three-box choice opens.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Node;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;

class coinbtnTest : public engine::Component {
 public:
  static constexpr int kRewardType = 7;

  engine::CanvasGroup* group = nullptr;
  engine::Node* button = nullptr;
  ButtonColor* color = nullptr;
  engine::Text* times = nullptr;
  /// The video has been asked for (or the offer passed over).
  bool taken = false;
  bool rewarded = false;

  void ShowButton();
  void SetTime(int t);
  /// Shown in its normal look with a video ready, hidden without.
  void SetButton();
  void OnClickCoinAD();
  void OnClickContinue();
  void HideButton();

  void SetButtons(engine::Button& video, engine::Button& next);

 protected:
  void OnDisable() override;

 private:
  engine::Tween pulse_;
  engine::Subscription videoClick_, nextClick_;
};

/// The button under the success panel's `contents`, hidden.
coinbtnTest& AddCoinBtnTest(engine::Node& contents, int themeId);

}  // namespace game
