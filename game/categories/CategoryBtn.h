// The start screen's entrance to category mode. Only players of group "Category" who play in a
// question language and have entered a level see it; on installs from 3.3 on it stays locked below
// level 5 and a tap then says so.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class CategoryBtn : public engine::Component {
 public:
  static constexpr int kLockBelowLevel = 5;
  /// Installs above this version ("3.2" × 10) get the lock.
  static constexpr int kLockFromVersion = 32;
  static constexpr float kToastSeconds = 1.5f;

  engine::Node* lockimg = nullptr;

  void OnClick();
  void SetButton(engine::Button& button);

 protected:
  /// Decides once, when the start screen is built, whether the button shows and whether it is locked.
  void Awake() override;

 private:
  engine::Subscription click_;
};

/// The category button under `canvas` at `pos` in the look of theme `themeId`.
CategoryBtn& AddCategoryBtn(engine::Node& canvas, engine::Vec2 pos, int themeId);

}  // namespace game
