// Rectangular clip: descendants are drawn only inside this node's rect and take hits only there.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Mask : public Component {
 public:
  /// Whether the node's own graphic is drawn (it takes hits either way).
  bool showMaskGraphic = true;

  /// True when `world` lies inside the rect of every enabled Mask on `node` and its ancestors.
  static bool PassesMasks(const class Node& node, Vec2 world);
};

}  // namespace engine
