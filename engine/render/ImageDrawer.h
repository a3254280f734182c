// Draws an Image: its sprite (or a plain rectangle) over the node's world rect, rotated and scaled
// with it, tinted by its colour and the enclosing opacity groups, cut by its fill method.
#pragma once

#include "engine/render/DrawContext.h"

namespace engine {

class Image;

class ImageDrawer {
 public:
  static void Draw(DrawContext& ctx, const Image& image);
};

}  // namespace engine
