// The "time up" / "incorrect" picture that drops in over the options, bounces, then swells and fades.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class FailTextAnim : public engine::Component {
 public:
  /// Shows the per-language picture.
  engine::Image* textImg = nullptr;
  // Sprite names of the current language's pictures, set when created.
  std::string timeout;
  std::string incorrect;
  /// Optional texts in place of the pictures.
  engine::Text* timeout_text = nullptr;
  engine::Text* incorrect_text = nullptr;
  /// True from PlayAnim until the next Reset: the back key waits for it.
  bool active = false;

  void SetTimeUp();
  void SetIncorrect();
  /// Back above the options, full size, transparent.
  void Reset();
  void PlayAnim();

 protected:
  void Awake() override;

 private:
  void Show(const std::string& sprite, engine::Text* shown, engine::Text* hidden);
  engine::Sequence DropAndFade();
  engine::CanvasGroup& Group();
};

}  // namespace game
