// Walks the live scenes in draw order (active scene, then the persistent one; parents before
// children) and draws every active, enabled graphic. A Mask clips its subtree to its rect's screen
// bounds.
#pragma once

#include "engine/render/DrawContext.h"

namespace engine {

class CanvasDrawer {
 public:
  static void DrawAll(DrawContext& ctx);
};

}  // namespace engine
