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
};

}  // namespace engine
