// Whether a world point lies inside a node's (possibly rotated or scaled) rectangle.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Node;

/// False for a rect scaled to nothing, so a dialog popped to scale 0 takes no hits.
bool RectContainsWorldPoint(const Node& node, Vec2 world);

}  // namespace engine
