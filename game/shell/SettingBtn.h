// The start screen's settings button: opens the settings dialog, and wears a "new" dot until the
// player has opened the theme panel once (the theme entry is inside the settings).
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class SettingBtn : public engine::Component {
 public:
  /// The "new" dot.
  engine::Node* hotpoint = nullptr;

  /// The dot goes and the settings dialog opens (it plays its own click).
  void OnClick();
  void SetButton(engine::Button& button);

 protected:
  void Start() override;

 private:
  engine::Subscription click_;
};

/// A round gear button of theme `themeId` at `position` of `parent`, with its "new" dot.
engine::Button& AddSettingButton(engine::Node& parent, engine::Vec2 position, int themeId);

}  // namespace game
