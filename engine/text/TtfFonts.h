// Access to the opened SDL_ttf fonts, for the text code and the renderer only (keeps SDL out of the
// public text headers).
#pragma once

#include <SDL_ttf.h>

#include "engine/text/FontRegistry.h"
#include "engine/text/Script.h"

namespace engine {

class TtfFonts {
 public:
  /// The opened font for a face (nullptr when its file cannot be opened), set up for shaping one
  /// run of `script` in the given direction.
  static TTF_Font* Prepare(const FontFace& face, Script script, bool rtl);
};

}  // namespace engine
