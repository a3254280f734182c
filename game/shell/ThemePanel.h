// The theme panel: the player marks one of the two themes and confirms; a new theme reloads the start
// screen in it (the transition already wears the new theme's art). One per scene that offers it;
// hidden until the panel manager opens it.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class ThemeChoseBtn;

class ThemePanel : public Dialog<ThemePanel, PanelId::themePanel> {
 public:
  /// Whether the player has opened the theme panel once (until then a "new" dot invites them).
  static constexpr const char* kHasShowTheme = "HasShowTheme";

  /// One per theme, in theme-id order.
  std::vector<ThemeChoseBtn*> themeChoseBtns;
  /// The theme marked in the panel.
  int chosethemeID = 0;

  static bool HasShowTheme();

  /// Marks the choice of theme `id` and unmarks the others.
  void SetChoseID(int id);
  /// Stores the theme and reloads the start screen.
  void SetTheme(int type);
  /// The transition pictures of the stored theme first, then the start screen.
  void ReloadStartScene();
  /// Only closes the panel when the marked theme is the stored one.
  void OnClickOk();
  void ClosePanel();

  void SetButtons(engine::Button& ok, engine::Button& close);

 protected:
  /// Marks the stored theme each time the panel shows.
  void OnEnable() override;

 private:
  std::vector<engine::Subscription> clicks_;
};

/// The theme panel under `canvas` in the look of theme `themeId`: a picture of each theme to tap, OK
/// and close. Add it while building the scene; it hides itself when the scene starts.
ThemePanel& AddThemePanel(engine::Node& canvas, int themeId);

}  // namespace game
