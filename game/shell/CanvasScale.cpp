#include "game/shell/CanvasScale.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace game {
namespace {

// Shortest form that reads back the same: "1080", "1108.8".
std::string ShortFloat(float v) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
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
  canvasWidth = node().Size().x;
  engine::Log::Debug("Kuang " + ShortFloat(canvasWidth));
}

}  // namespace game
