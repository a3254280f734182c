// Every dialog the panel manager can open, with how it behaves in the manager's hands. A dialog
// component registers its Panel under its id when it wakes; the registration lives as long as that
// Panel, so a scene without the dialog finds none and the manager's opens and closes do nothing.
#pragma once

#include <cstddef>

namespace engine {
class Component;
}

namespace game {

class Panel;

/// Named after the manager's getters of the dialogs.
enum class PanelId {
  shopPanel,
  settingPanel,
  pausePanel,
  rollingPanel,
  failPanel,
  expertCard,
  expertPanel,
  helpPanel,
  quitPanel,
  ratePanel,
  profileChangePanel,
  questPanel,
  languagePanel,
  getMoneyPanel,
  themePanel,
  updatePanel,
  dailyPanel,
  recordPanel,
  nquestPanel,
  categoryPanel,
  categoryunlockPanel,
};

inline constexpr size_t kPanelCount = static_cast<size_t>(PanelId::categoryunlockPanel) + 1;

/// How the panel underneath comes back when this one, open as a sub-panel, closes.
enum class Underneath {
  /// Full size at once.
  BackAtOnce,
  /// A delayed OutBack grow to full size.
  GrowsBack,
};

struct PanelTraits {
  PanelId id;
  /// The getter's name, for logs.
  const char* name;
  /// Opened while another panel is open, it stacks on top instead of being ignored.
  bool mayOpenAsSub;
  /// A normal open (not as a sub-panel) plays the click sound.
  bool clickOnOpen;
  Underneath underneath;
  /// Closing fades the mask; the expert panel's caller fades it itself.
  bool closeFadesMask = true;
  /// The panel appears at full size at once while the mask still fades in.
  bool opensAtOnce = false;
};

class PanelCatalogue {
 public:
  static const PanelTraits& Traits(PanelId id);

  /// Makes `panel` the one found under `id` (the newest registration wins).
  static void Register(PanelId id, Panel& panel);
  /// A dialog component's Awake: registers the Panel beside it under `id` and hides the object, so the
  /// dialog waits in the scene until it is opened. Its object must be active when the scene is built.
  static void RegisterDialog(PanelId id, engine::Component& dialog);
  /// The registered panel while it lives; nullptr when this scene holds no such dialog.
  static Panel* Find(PanelId id);
};

}  // namespace game
