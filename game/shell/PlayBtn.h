// The start screen's play button: shows the player's level and starts a level. The classic play
// costs 20 coins (short of them, the free-coins panel or the shop opens); the alternate play is free.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PlayBtn : public engine::Component {
 public:
  static constexpr int kLevelPrice = 20;

  engine::Text* levelText = nullptr;

  /// Classic play: pays kLevelPrice and goes to the level screen when the player can afford it.
  void OnClick();
  /// Alternate play: goes to its level screen, free of charge.
  void OnClickGamePlay2();

  /// Routes the button's clicks to OnClick, or to OnClickGamePlay2 for the alternate play.
  void Wire(engine::Button& button, bool alternatePlay);

 protected:
  /// The level shown is read each time the button shows.
  void OnEnable() override;

 private:
  engine::Subscription click_;
};

}  // namespace game
