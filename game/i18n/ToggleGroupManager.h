// The language panel: the 17 languages, each written in its own words and font; the player marks
// one and confirms. A new language is stored, the UI texts are re-read, the change is announced and
// the start screen reloads, which re-applies every text and font. Opened over the settings panel;
// hidden until the panel manager opens it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/state/LanguageNames.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace game {

class ToggleGroupManager : public Dialog<ToggleGroupManager, PanelId::languagePanel> {
 public:
  static constexpr size_t kLanguageCount = kLanguageNames.size();
  /// Each language's name in its own words, in the order of GameCommon::languageList.
  static const std::array<std::string, kLanguageCount> names;

  engine::ToggleGroup* languageGroup = nullptr;
  /// One per language, in list order; each toggle's object is named by its language.
  std::array<engine::Toggle*, kLanguageCount> langs{};
  /// The frame around the marked language, one per toggle.
  std::array<engine::Node*, kLanguageCount> frames{};
  /// The node holding the toggles.
  engine::Node* content = nullptr;
  /// The language marked and not yet confirmed.
  std::string lang;
  /// The alternate start screens' panel: confirming always reloads the alternate start screen.
  bool alternateStart = false;

  /// A toggle was switched on: marks its language (nothing is stored yet).
  void OnClickToggle(const std::string& language);
  /// Confirm of the classic start screens: the start screen of the player's play reloads.
  void OnClickYesBtn();
  /// Confirm of the alternate start screens.
  void OnClickYesBtn_New();
  void OnClose();

  /// Binds the toggles to OnClickToggle and the buttons to the confirm of this panel and OnClose.
  void Wire(engine::Button& yes, engine::Button& close);

 protected:
  void OnDestroy() override;
  /// Marks the stored language each time the panel shows.
  void OnEnable() override;

 private:
  void Confirm(bool alternate);
  void ShowFrames();

  std::vector<engine::Subscription> subscriptions_;
};

/// The language panel under `canvas` in the look of theme `themeId`: two columns of languages, the
/// confirm button and close. `alternateStart` for the alternate start screens. Add it while building
/// the scene; it hides itself when the scene starts.
ToggleGroupManager& AddLanguagePanel(engine::Node& canvas, int themeId, bool alternateStart = false);

}  // namespace game
