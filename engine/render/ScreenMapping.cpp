/*
 * Converts between canvas units (origin in the centre, y up) and screen pixels (origin top left, y
 * down). Both directions share one scale for x and y, so shapes keep their proportions.
 */
#include "engine/render/ScreenMapping.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

namespace engine {

float ScreenMapping::Scale() {
  const Vec2 canvas = Scene::canvasSize;
  if (canvas.x <= 0 || canvas.y <= 0) return 1.0f;
  return std::min(static_cast<float>(Screen::width) / canvas.x, static_cast<float>(Screen::height) / canvas.y);
}

Vec2 ScreenMapping::CanvasToScreen(Vec2 canvas) {
  const float s = Scale();
  // For a 1080x1920 canvas on a 540x960 screen the scale is 0.5, and (100, 200) lands on (320,
  // 380).
  return {static_cast<float>(Screen::width) * 0.5f + canvas.x * s, static_cast<float>(Screen::height) * 0.5f - canvas.y * s};
}

Vec2 ScreenMapping::ScreenToCanvas(Vec2 screen) {
  const float s = Scale();
  return {(screen.x - static_cast<float>(Screen::width) * 0.5f) / s, (static_cast<float>(Screen::height) * 0.5f - screen.y) / s};
}

}  // namespace engine
