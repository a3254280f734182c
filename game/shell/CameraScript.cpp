#include "game/shell/CameraScript.h"

#include "engine/ui/Screen.h"

namespace game {

void CameraScript::Awake() {
  _instance = this;
  if (engine::Screen::height <= 0) return;
  const float r = static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
  // Narrower than the design: widen the view by raising its height until devWidth fits.
  if (devWidth > 2.0f * orthographicSize * r) orthographicSize = devWidth / (2.0f * r);
}

void CameraScript::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

}  // namespace game
