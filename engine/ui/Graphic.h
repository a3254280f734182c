// Base of everything drawn on the canvas: a colour (with alpha) and whether it takes pointer hits.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  /// When false, pointer hits pass through to what lies beneath.
  bool raycastTarget = true;

  /// Colour after the alpha of every enclosing CanvasGroup.
  Color EffectiveColor() const;
};

}  // namespace engine
