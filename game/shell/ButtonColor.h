// The normal and the grey look of a button that can be unavailable: either a grey veil shown over it,
// or per-image grey pictures and a grey outline on its text.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonColor : public engine::Component {
 public:
  std::vector<engine::Image*> btnImg;
  /// Its first two outlines take the normal or grey colour.
  engine::Text* btnText = nullptr;
  /// Sprite names, one per image of btnImg.
  std::vector<std::string> normalbtn;
  std::vector<std::string> greybtn;
  /// Optional grey veil; when set it makes the grey look, and the button's texts take the colour
  /// that reads best on `maskFace` (the veil's colour) while it shows.
  engine::Image* mask = nullptr;
  engine::Color maskFace{0.55f, 0.55f, 0.59f, 1.0f};
  engine::Color normal = engine::Color::White();
  engine::Color grey{0.0f, 0.0f, 0.0f, 0.55f};

  void SetNormal() { ApplyLook(false); }
  void SetGrey() { ApplyLook(true); }

 private:
  void ApplyLook(bool isGrey);
  void RecolourTexts(bool isGrey);

  /// The button's texts with their own colour and rims, taken when the veil first shows.
  struct OwnLook {
    engine::Text* text;
    engine::Color color;
    std::array<engine::TextOutline, 2> outlines;
  };
  std::vector<OwnLook> texts_;
};

}  // namespace game
