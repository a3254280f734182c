// The experts button of the classic start screens: opens the experts scene; an arrow bobs over it
// every 2.65 s while some expert can be upgraded.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneSingle.h"
#include "engine/seq/Sequence.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

class ExpertBtn : public engine::SceneSingle<ExpertBtn> {
 public:
  static constexpr double kCycle = 2.65;

  engine::Image* arrow = nullptr;

  /// The arrow shows while isHasUpgrade() holds.
  void Check();
  void OnClick();
  void SetButton(engine::Button& button);

 protected:
  void OnEnable() override;

 private:
  engine::Sequence ArrowLoop();
  engine::Subscription click_;
};

/// The round button at `pos` under `canvas` with its label and arrow, in the look of theme `themeId`.
ExpertBtn& AddExpertBtn(engine::Node& canvas, engine::Vec2 pos, int themeId);

}  // namespace game
