// The intro of the start screens of theme id 1: the ribbon fills, the title letters fall into place,
// the star line draws itself and its star starts to blink, the start-up check runs, the decorations
// and buttons pop in; the star images twinkle and the two sparkle backgrounds scroll sideways for as
// long as the screen shows.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class StartAnim_theme2 : public engine::Component {
 public:
  static constexpr float kLetterWait = 0.4f;
  static constexpr float kLineFill = 0.35f;
  static constexpr float kLineStarFrame = 1.0f;

  engine::Image* ribbon = nullptr;
  std::vector<engine::Node*> alpImg;
  std::vector<engine::Node*> things;
  std::vector<engine::Vec2> scale;
  /// Line revealed by its fill, with a star at its end that cycles through three pictures.
  engine::Image* line = nullptr;
  engine::Image* lineStar = nullptr;
  std::array<std::string, 3> lineStar_sprits;
  /// Two scrolling sparkle backgrounds side by side.
  engine::Node* bgstar1 = nullptr;
  engine::Node* bgstar2 = nullptr;
  std::array<engine::Image*, 3> starImg{};
  engine::Node* playbtn = nullptr;
  engine::Node* expertbtn = nullptr;
  /// Scroll speed of the backgrounds, units per second.
  float ds = 20.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Sequence Intro();
  engine::Sequence LineAnim();

  std::vector<engine::Vec2> homes_;
};

}  // namespace game
