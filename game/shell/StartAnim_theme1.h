// The intro of the start screens of theme id 0: the emblem bounces in, the ribbon fills, the title
// letters fall into place one by one with a burst of sparks each, the book fades in, then the
// decorations and the buttons pop in and the start-up check runs.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class SparkBurst;

class StartAnim_theme1 : public engine::Component {
 public:
  static constexpr float kRoundPop = 0.4f;
  static constexpr float kBookFade = 0.3f;

  /// Circular emblem behind the title.
  engine::Node* round = nullptr;
  /// Ribbon under the title, revealed by its fill.
  engine::Image* ribbon = nullptr;
  /// The title letters, in reading order.
  std::vector<engine::Node*> alpImg;
  engine::Image* book = nullptr;
  /// One burst per letter.
  std::vector<SparkBurst*> particals;
  /// Decorations that pop in, and their placed scales (saved at start-up).
  std::vector<engine::Node*> things;
  std::vector<engine::Vec2> scale;
  /// Placed at scale 0; popped in after the decorations (each when present).
  engine::Node* playbtn = nullptr;
  engine::Node* expertbtn = nullptr;

 protected:
  void Start() override;

 private:
  engine::Sequence Intro();
  engine::Sequence ThingsAnim();

  /// Where each letter belongs.
  std::vector<engine::Vec2> homes_;
};

}  // namespace game
