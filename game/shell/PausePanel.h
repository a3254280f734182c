// The pause dialog of a level screen: while it shows, every level controller's clock stands still.
// Resume closes it; home leaves the level for the start screen of its play.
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

class PausePanel : public Dialog<PausePanel, PanelId::pausePanel> {
 public:
  /// The dialog's buttons.
  std::vector<engine::Node*> btns;
  /// The sound and music switches.
  engine::Node* soundbtn = nullptr;
  engine::Node* musicbtn = nullptr;

  /// Wires the resume and home buttons (they become btns).
  void SetButtons(engine::Button& resume, engine::Button& home);

  /// The resume button.
  void Close();
  /// The home button.
  void Back();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> clicks_;
};

/// The pause dialog under `canvas` in the look of theme `themeId` (0 or 1): title, the sound and music
/// switches, resume and home.
/// Add it while building the scene; it hides itself when the scene starts.
PausePanel& AddPausePanel(engine::Node& canvas, int themeId);

}  // namespace game
