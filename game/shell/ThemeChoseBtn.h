// One choice of the theme panel: a picture of the theme that marks itself when tapped.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
}

namespace game {

class ThemePanel;

class ThemeChoseBtn : public engine::Component, public engine::PointerClickHandler {
 public:
  int themeID = 0;
  /// The tick: opaque white while this choice is marked, fully transparent otherwise.
  engine::Image* mark = nullptr;
  ThemePanel* themePanel = nullptr;

  /// Click sound, and this choice becomes the panel's marked one.
  void OnPointerClick(const engine::PointerEventData& e) override;
  void SetMarked(bool marked);
};

}  // namespace game
