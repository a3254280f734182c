// Draws a laid-out text into an RGBA surface (for the renderer; SDL stays out of the public headers).
#pragma once

#include <SDL.h>

#include "engine/text/TextLayout.h"

namespace engine {

class TextRaster {
 public:
  /// A new ARGB8888 surface of the layout's size (nullptr for an empty layout); the caller frees it.
  /// Runs without a colour tag are drawn in `baseColor`; `monochrome` draws every run in white, for
  /// outlines and tinting.
  static SDL_Surface* Render(const TextLayout& layout, Color baseColor, bool monochrome);
};

}  // namespace engine
