// The level button of the success panels: its label names the level to play next, and a press
// leaves the panel for that level (the classic play first pays for a new category roll).
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class NextBtn : public engine::Component {
 public:
  static constexpr int kNextLevelPrice = 20;

  engine::Text* levelText = nullptr;
  /// Closes the success panel the button sits on; set by that panel.
  std::function<void()> closePanel;

  /// "home_level" with the stored level number.
  void SetLevelText();
  /// Classic: with at least 20 coins, pays them and opens the category roll; otherwise nothing.
  void Next();
  /// Alternate: the next level starts at once.
  void NewNext();

 private:
  void ClosePanel();
};

}  // namespace game
