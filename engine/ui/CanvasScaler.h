// Fits the 1080 × 1920 design canvas to the screen. The match factor blends, in log space, between
// fitting the width (0) and fitting the height (1 or more): scale = 2^lerp(log2(sw/1080), log2(sh/1920), m).
// The canvas then measures screen ÷ scale canvas units on each axis.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class CanvasScaler {
 public:
  static constexpr Vec2 kReferenceResolution{1080.0f, 1920.0f};

  /// Pixels.
  Vec2 screenSize{1080.0f, 1920.0f};
  /// 0 fits the width, 1 the height; values are clamped to 0..1.
  float matchWidthOrHeight = 0.0f;

  /// Screen pixels per canvas unit.
  float ScaleFactor() const;
  Vec2 CanvasSize() const;
  /// Makes CanvasSize() the size of the canvas: Scene::canvasSize and every live scene root.
  void Apply() const;

  /// The app's one canvas scaler, tracking engine::Screen.
  static CanvasScaler& Main();
  /// The window changed size: updates engine::Screen and re-applies the main scaler.
  static void OnScreenResized(int widthPx, int heightPx);
};

}  // namespace engine
