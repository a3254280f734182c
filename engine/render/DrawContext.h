// What the drawing code shares during one frame: the SDL renderer, the caches and a draw counter.
#pragma once

#include <SDL.h>

#include "engine/render/SpriteCache.h"
#include "engine/render/TextTextureCache.h"

namespace engine {

struct DrawContext {
  SDL_Renderer* renderer = nullptr;
  SpriteCache* sprites = nullptr;
  TextTextureCache* texts = nullptr;
  /// Geometry submissions this frame.
  int drawCalls = 0;
  /// SDL's software renderer draws (its triangle rasteriser needs guarding).
  bool softwareRaster = false;
  /// The software renderer's offscreen frame (else null): translucent fills are blended into it directly.
  SDL_Surface* frame = nullptr;
};

}  // namespace engine
