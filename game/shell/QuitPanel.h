// The start screen's "leave the game?" dialog. Its two buttons punch in turn when it shows.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class QuitPanel : public Dialog<QuitPanel, PanelId::quitPanel> {
 public:
  engine::Node* yesbtn = nullptr;
  engine::Node* nobtn = nullptr;

  /// Wires the two buttons (they become yesbtn and nobtn).
  void SetButtons(engine::Button& yes, engine::Button& no);

  /// Yes: reports the fame and coins, stops the music and quits the application.
  void QuitGame();
  /// No.
  void Close();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween yesPunch_;
  engine::Tween noPunch_;
  std::vector<engine::Subscription> clicks_;
};

/// The quit dialog under `canvas` in the look of theme `themeId` (0 or 1): title, question, yes and no.
/// Add it while building the scene; it hides itself when the scene starts.
QuitPanel& AddQuitPanel(engine::Node& canvas, int themeId);

}  // namespace game
