/*
 * Scales a copy, so group alpha does not build up in `color`.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

Color Graphic::EffectiveColor() const {
  Color c = color;
  c.a *= CanvasGroup::AlphaOf(node());
  return c;
}

}  // namespace engine
