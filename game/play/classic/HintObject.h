// A short toast: shown at full opacity, it fades out after a while and hides itself. Showing it
// again while visible restarts the wait instead of stacking a second fade.
#pragma once

#include <string>

#include "engine/scene/SceneSingle.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class HintObject : public engine::SceneSingle<HintObject> {
 public:
  engine::Text* hintText = nullptr;
  engine::CanvasGroup* groupCanvas = nullptr;
  /// The running fade.
  engine::Tween tween;

  void SetText(const std::string& text);
  /// Visible for `dt` seconds, then a 0.5 s fade.
  void Show(float dt);
  void ShowAgain();

 protected:
  /// Hidden when created; `single` is set even though it starts hidden.
  void Awake() override;

 private:
  float delay_ = 0.0f;
};

}  // namespace game
