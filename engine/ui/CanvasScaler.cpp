/*
 * Derives the canvas size from the screen size and pushes it to the scene roots; a resize updates
 * Screen first, since Main() copies from it.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::ScaleFactor() const {
  // A zero or negative size has no finite logarithm, so the scale falls back to 1.
  if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screenSize.x / kReferenceResolution.x);
  const float logHeight = std::log2(screenSize.y / kReferenceResolution.y);
  // For a 2160 × 1920 screen and m = 0.5 the logs are 1 and 0, giving 2^0.5, about 1.41.
  return std::exp2(Lerp(logWidth, logHeight, m));
}

Vec2 CanvasScaler::CanvasSize() const { return screenSize / ScaleFactor(); }

void CanvasScaler::Apply() const {
  const Vec2 size = CanvasSize();
  Scene::canvasSize = size;
  SceneManager::PersistentScene().root().rect().sizeDelta = size;
  if (Scene* active = SceneManager::ActiveScene()) active->root().rect().sizeDelta = size;
}

CanvasScaler& CanvasScaler::Main() {
  static CanvasScaler scaler;
  scaler.screenSize = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  return scaler;
}

void CanvasScaler::OnScreenResized(int widthPx, int heightPx) {
  Screen::width = widthPx;
  Screen::height = heightPx;
  Main().Apply();
}

}  // namespace engine
