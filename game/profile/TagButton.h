// A tab of a switchable view: its light look while its view shows, its dark look otherwise, and
// an object of its own shown only while it is active.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace game {

class TagButton : public engine::Component {
 public:
  /// The tab's face, whose pieces take lightBtn or darkBtn.
  engine::Node* face = nullptr;
  engine::Color lightBtn = engine::Color::White();
  engine::Color darkBtn = engine::Color::White();
  engine::Node* subObj = nullptr;

  void SetState(bool active);
};

}  // namespace game
