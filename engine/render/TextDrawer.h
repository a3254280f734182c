// Draws a Text: shaped at the pixel size it takes on screen, placed in the node's rect by its
// alignment, outlines first as tinted copies offset around it.
#pragma once

#include "engine/render/DrawContext.h"

namespace engine {

class Text;

class TextDrawer {
 public:
  static void Draw(DrawContext& ctx, const Text& text);
};

}  // namespace engine
