// The settings dialog: sound and music switches, the language and theme entries (each opens its panel
// over this one), the privacy policy in the browser and a contact mail that carries the device's
// details. One per scene that offers it; hidden until the panel manager opens it.
#pragma once

#include <string>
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

class SettingPanel : public Dialog<SettingPanel, PanelId::settingPanel> {
 public:
  /// The privacy-policy page.
  std::string privacy;
  // The entries; ratebtn is the privacy entry, which pops with the contact and language entries.
  engine::Node* ratebtn = nullptr;
  engine::Node* cntcbtn = nullptr;
  engine::Node* langbtn = nullptr;
  engine::Node* soundbtn = nullptr;
  engine::Node* musicbtn = nullptr;
  /// The stored "Language" when the dialog woke.
  std::string lang;
  /// The "new" dot on the theme entry.
  engine::Node* hotpoint = nullptr;

  void ShowPrivacyPolicy();
  void OpenLanguagePanel();
  void OpenThemePanel();
  void Contact();
  void Close();

  /// The contact mail's body: the device and game details, lines joined by URL-encoded line breaks.
  static std::string ContactBody();
  /// "mailto:" + the support address, the subject and `body`.
  static std::string ContactAddress(const std::string& body);

  struct Buttons {
    engine::Button* privacy;
    engine::Button* contact;
    engine::Button* language;
    engine::Button* theme;
    engine::Button* close;
  };
  void SetButtons(const Buttons& buttons);

 protected:
  void Awake() override;
  /// The entries' pops and the theme dot, each time the dialog shows.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<engine::Subscription> clicks_;
  std::vector<engine::Tween> pops_;
};

/// The settings dialog under `canvas` in the look of theme `themeId`. Add it while building the
/// scene; it hides itself when the scene starts.
SettingPanel& AddSettingPanel(engine::Node& canvas, int themeId);

}  // namespace game
