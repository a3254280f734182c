// Fits the canvas to the screen's shape when created, and measures the canvas width once per run for
// the components that place themselves on wide canvases.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

class CanvasScale : public engine::Component {
 public:
  /// The scaler of this canvas: the app's one by default.
  engine::CanvasScaler* canvasScaler = &engine::CanvasScaler::Main();
  /// Width of the canvas in canvas units; -1 until measured, 0.1 s after the first canvas starts.
  static inline float canvasWidth = -1.0f;

  /// The match factor for a screen: 0 (fit the width) up to 9:16, r ÷ 0.5625 (fit the height) beyond.
  static float MatchFor(int screenWidth, int screenHeight);

 protected:
  void Awake() override;

 private:
  void GetWidth();
};

}  // namespace game
