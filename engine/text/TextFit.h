// Best fit: the largest font size, between a floor and the requested size, at which a text lies in
// its box without cutting a word in two. Labels shrink a little in long languages instead of
// breaking "Startseite" into "Startsei / te" or spilling out of their button.
#pragma once

#include "engine/text/TextLayout.h"

namespace engine {

struct TextFitResult {
  /// The chosen size, in the request's unit.
  int size = 0;
  /// At that size: a word was cut, or the text is wider or taller than the box.
  bool wordBroken = false;
  bool overflows = false;
  int width = 0;
  int height = 0;
  int lines = 0;
};

class TextFit {
 public:
  /// `request.size` is the wanted size and `request.wrapWidth` the box width (0: no wrapping, then the
  /// text must fit `boxWidth` on its lines). `boxHeight` 0 leaves the height free. Sizes are tried down
  /// to `minSize`; when even that does not fit, the result says so at `minSize`.
  static TextFitResult Fit(TextLayoutRequest request, int boxWidth, int boxHeight, int minSize);
};

}  // namespace engine
