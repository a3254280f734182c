// One answer button of a level screen: its label, its neutral/wrong/right looks, the expert-hint
// mark and the flash that points at the right answer. A click is judged by the level controller.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Option : public engine::Component, public engine::PointerClickHandler {
 public:
  /// The answer as read from the record; the controllers compare it with their `answer`.
  std::string option;
  /// The label, with two outlines.
  engine::Text* optionText = nullptr;
  engine::Image* optionBtn = nullptr;
  // Sprites: neutral, wrong, right.
  std::string blue;
  std::string red;
  std::string green;
  engine::Node* hintMark = nullptr;
  /// The glowing overlay over the button image that highlights the right answer.
  engine::Node* falsh = nullptr;

  void InitOption(const std::string& text);
  /// The first character upper-cased by Unicode case rules, the rest unchanged.
  static std::string UpperFirstChar(const std::string& text);
  void SetRight();
  void ShowFlash();
  void HideFlash();
  bool isFlashing() const;
  void SetMark(bool active);

  /// The click rule: ignored until the level has started and once the question is answered.
  void OnPointerClick(const engine::PointerEventData& e) override;
  void OnClickOption();
  void OnClickOption_New();

 private:
  void SetOutlines(float r, float g, float b, float a);
  /// The look and sound of the judged click, by the controller's verdict.
  void ShowVerdict(bool isWin);

  engine::Tween flashPulse_;
};

}  // namespace game
