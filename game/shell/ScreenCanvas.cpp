#include "game/shell/ScreenCanvas.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/shell/CanvasScale.h"

namespace game {
namespace {

constexpr float kHalfHeight = 960.0f;

}  // namespace

engine::Node& AddScreenCanvas(engine::Scene& scene) {
  engine::Node& canvas = scene.root().AddChild("Canvas");
  canvas.rect().Stretch();
  canvas.AddComponent<CanvasScale>();
  return canvas;
}

void PinToTop(engine::Node& node) {
  auto& r = node.rect();
  r.anchorMin = r.anchorMax = {0.5f, 1.0f};
  r.anchoredPosition.y -= kHalfHeight;
}

void PinToBottom(engine::Node& node) {
  auto& r = node.rect();
  r.anchorMin = r.anchorMax = {0.5f, 0.0f};
  r.anchoredPosition.y += kHalfHeight;
}

}  // namespace game
