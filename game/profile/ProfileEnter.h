// The profile entrance of the classic start screens: the player's portrait, which opens the profile
// scene.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace game {

class ProfileEnter : public engine::Component {
 public:
  engine::Image* expertPic = nullptr;

  void OnClick();
  void SetButton(engine::Button& button);

 protected:
  /// Shows the stored portrait (the language's first expert when none is stored yet).
  void OnEnable() override;

 private:
  engine::Subscription click_;
};

/// The round entrance at `pos` under `canvas` with its label, in the look of theme `themeId`.
ProfileEnter& AddProfileEnter(engine::Node& canvas, engine::Vec2 pos, int themeId);

}  // namespace game
