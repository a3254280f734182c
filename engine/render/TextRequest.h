// The layout request a Text element makes at a given pixel size and box: shared by the drawer, the
// best-fit rule and the checks that measure screens without drawing them.
#pragma once

#include "engine/core/Math.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Text;

/// `sizePx` is the font size and `box` the element's rect, both in the same (pixel) unit.
TextLayoutRequest TextRequestFor(const Text& text, int sizePx, Vec2 box);
TextAlign HorizontalAlign(const Text& text);

}  // namespace engine
