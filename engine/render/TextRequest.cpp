/*
 * Copies a Text's content and style into a layout request; only the horizontal half of the anchor
 * goes in, the vertical half being the drawer's work.
 */
#include "engine/render/TextRequest.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"

namespace engine {

TextAlign HorizontalAlign(const Text& text) {
  switch (text.alignment) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return TextAlign::Left;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}

TextLayoutRequest TextRequestFor(const Text& text, int sizePx, Vec2 box) {
  TextLayoutRequest r;
  r.text = text.text;
  r.font = text.font;
  r.size = std::max(1, sizePx);
  r.bold = text.bold;
  r.richText = text.richText;
  // 0 means no wrapping, so a wrapped box narrower than one pixel still asks for 1; 120.7 becomes
  // 120.
  r.wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::floor(box.x))) : 0;
  r.align = HorizontalAlign(text);
  return r;
}

}  // namespace engine
