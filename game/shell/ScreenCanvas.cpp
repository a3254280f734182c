/*
 * Creates the stretched, scaled canvas of a screen and moves nodes from centre-based design
 * coordinates to an edge anchor, shifting the position by half the design size.
 */
#include "game/shell/ScreenCanvas.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/shell/CanvasScale.h"

namespace game {
namespace {

constexpr float kHalfWidth = 540.0f;
constexpr float kHalfHeight = 960.0f;

}  // namespace

engine::Node& AddScreenCanvas(engine::Scene& scene) {
  engine::Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().Stretch();
  canvas.AddComponent<CanvasScale>();
  return canvas;
}

// Call it once per node, as each call shifts again: y = 860 becomes -100, 100 below the top.
void PinToTop(engine::Node& node) {
  auto& r = node.rect();
  r.anchorMin.y = r.anchorMax.y = 1.0f;
  r.anchoredPosition.y -= kHalfHeight;
}

void PinToBottom(engine::Node& node) {
  auto& r = node.rect();
  r.anchorMin.y = r.anchorMax.y = 0.0f;
  r.anchoredPosition.y += kHalfHeight;
}

void PinToLeft(engine::Node& node) {
  auto& r = node.rect();
  r.anchorMin.x = r.anchorMax.x = 0.0f;
  r.anchoredPosition.x += kHalfWidth;
}

}  // namespace game
