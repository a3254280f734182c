// The elements a guide has lifted above its dimming, with the places they came from, so each goes
// back exactly where it was.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class LiftedNodes {
 public:
  /// Re-parents `node` under `layer` at `index` (-1: last), where it stays where it was on screen.
  void Lift(engine::Node& node, engine::Node& layer, int index);
  /// Puts a lifted `node` back under its parent, in its place; nothing for a node not lifted.
  void PutBack(engine::Node& node);

 private:
  struct Place {
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    int index = 0;
    engine::Vec2 position;
  };
  std::vector<Place> places_;
};

}  // namespace game
