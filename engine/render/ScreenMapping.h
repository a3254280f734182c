// Canvas units (y up, origin at the centre) ↔ screen pixels (y down, origin top-left). The canvas
// is fitted into the screen (engine::Screen) at the larger scale that keeps all of it visible and is
// centred, which is exactly the canvas scaler's mapping once it has sized Scene::canvasSize.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class ScreenMapping {
 public:
  /// Screen pixels per canvas unit.
  static float Scale();
  static Vec2 CanvasToScreen(Vec2 canvas);
  static Vec2 ScreenToCanvas(Vec2 screen);
};

}  // namespace engine
