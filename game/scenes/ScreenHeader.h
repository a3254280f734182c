// The top of the experts and profile screens: a back button to the scene they were entered from and
// the screen's title, pinned to the top edge.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

struct ScreenLook {
  engine::Color background;
  engine::Color title;
  static ScreenLook ForTheme(int themeId);
};

/// The screen canvas of a collection screen with its background, back button and title.
engine::Node& AddCollectionCanvas(engine::Scene& scene, const std::string& title, int themeId);

}  // namespace game
