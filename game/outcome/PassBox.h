// The reward box of the classic success panel: a tap lifts its lid and a card with the level's
// multiplier ("X2" … "X6") pops out; three seconds later the box closes again, hidden. In the
// three-box choice of the UI experiment three of them sit in a PassBoxGroup.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class PassBox : public engine::Component {
 public:
  static constexpr float kHatOpenY = 150.0f;
  static constexpr engine::Vec2 kHatClosed{0.0f, 20.0f};
  static constexpr engine::Vec2 kCardPlace{0.0f, 226.0f};
  /// Seconds from the opening to ResetBoxAnim.
  static constexpr double kResetDelay = 3.0;

  /// The body the success panel wobbles.
  engine::Node* box = nullptr;
  /// The lid, with its closed and open pictures.
  engine::Node* hat = nullptr;
  engine::CanvasGroup* hat1 = nullptr;
  engine::CanvasGroup* hat2 = nullptr;
  engine::Image* hikari = nullptr;
  /// The card that pops out, carrying timesText.
  engine::Node* card = nullptr;
  engine::Image* shadow = nullptr;
  engine::Text* timesText = nullptr;
  engine::Text* tapExp = nullptr;
  /// The whole box; its object is the one shown and hidden.
  engine::CanvasGroup* canvasGroup = nullptr;
  /// The tap target; a press goes to OnClickSingle, or to OnClickOneOfThree in the three-box choice.
  engine::Button* button = nullptr;
  bool oneOfThree = false;

  /// timesText := "X" + n, in white.
  void SetTimeText(int n);
  void OnClickSingle();
  void OnClickOneOfThree();
  /// Fades in after 0.1 s; the tap hint only right after the very first level.
  void Show();
  void BoxAnim();
  void ResetBoxAnim();
  /// In the three-box choice the whole group goes; otherwise this box.
  void Hide();

  /// The tap hint's rule: the stored level is 2 once level 1 has been passed.
  static bool ShowsTapHint();
  /// Shows `group`'s object at alpha 0 and fades it in after 0.1 s, with `tapExp` per the hint rule.
  static void FadeIn(engine::CanvasGroup* group, engine::Text* tapExp);
  /// Alpha 0 and hidden.
  static void HideGroup(engine::CanvasGroup* group);

 protected:
  void Awake() override;

 private:
  engine::Subscription click_;
  engine::Tween spin_;
  engine::Color shadowColor_;
};

}  // namespace game
