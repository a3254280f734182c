// Moves the level screen's button and option groups up on screens taller than 16:9, so they keep
// their distance from the bottom edge.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class GameLayout : public engine::Component {
 public:
  engine::Node* Buttons = nullptr;
  engine::Node* Options = nullptr;

 protected:
  void Start() override;
};

}  // namespace game
