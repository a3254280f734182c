// A translucent fill written straight into the software renderer's frame: SDL's own blended fill
// goes pixel by pixel through generic code (3.4 ms for a full-screen dim at 1080 × 1920); this does
// the same arithmetic, with the same results, a row of bytes at a time.
#pragma once

#include <SDL.h>

namespace engine {

class SoftwareBlend {
 public:
  /// Blends `color` over `rect` (clipped to the surface) of an ARGB8888 surface as SDL_BlendFillRect
  /// does with SDL_BLENDMODE_BLEND. False (nothing drawn) for any other pixel format.
  static bool FillRect(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color);
};

}  // namespace engine
