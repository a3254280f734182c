#include "game/shell/CanvasScale.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

namespace game {
namespace {

// Seven significant digits, as a float prints by default: "1440" even when the division left 1440.00006.
std::string ShortFloat(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  return buf;
}

}  // namespace

float CanvasScale::MatchFor(int screenWidth, int screenHeight) {
  if (screenHeight <= 0) return 0.0f;
  const float r = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  return r - 0.5625f > 0.001f ? r / 0.5625f : 0.0f;
}

void CanvasScale::Awake() {
  if (canvasScaler) {
    canvasScaler->screenSize = {static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    canvasScaler->matchWidthOrHeight = MatchFor(engine::Screen::width, engine::Screen::height);
    canvasScaler->Apply();
  }
  // The canvas rect takes its new size in the layout pass, so the width is read a little later.
  Invoke("GetWidth", 0.1, [this] { GetWidth(); });
}

void CanvasScale::GetWidth() {
  if (canvasWidth > 0.0f) return;
  // The screen's canvas, not this node's rect: fitting a screen above the banner widens the rect.
  canvasWidth = engine::Scene::canvasSize.x;
  engine::Log::Debug("Kuang " + ShortFloat(canvasWidth));
}

}  // namespace game
