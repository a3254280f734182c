// Finds what a pointer touches: the topmost graphic in draw order (the last drawn) that is a live
// raycast target under the point, inside every enclosing mask, and not in a group that lets hits through.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Graphic;

class Raycaster {
 public:
  /// Over every live scene; nullptr when nothing takes the hit.
  static Graphic* HitTest(Vec2 canvasPos);
};

}  // namespace engine
