// Opens and closes the scene's dialogs with their pop, dims the screen behind them with the mask,
// keeps the open panel and at most one panel stacked on it (the sub-panel), and turns the back key
// into the current scene's action: close the top panel, pause the level, ask to quit, go back.
// One per scene; `single` is the newest.
#pragma once

#include <functional>

#include "engine/scene/SceneSingle.h"
#include "engine/scene/Lifetime.h"
#include "engine/tween/Tween.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class LevelControl;

class PanelManager : public engine::SceneSingle<PanelManager> {
 public:
  using Action = std::function<void()>;

  /// Seconds of the operations that take no duration.
  static constexpr float kDuration = 0.3f;
  static constexpr float kMaskAlpha = 0.55f;
  static constexpr float kSubMaskAlpha = 0.65f;
  /// The wait before the panel under a closed sub-panel grows back.
  static constexpr float kGrowBackDelay = 0.2f;

  /// Full-screen black image behind the panels; hidden while no panel needs it.
  engine::Image* mask = nullptr;
  engine::Handle<Panel> activePanel;
  /// Set only while activePanel is.
  engine::Handle<Panel> subPanel;
  engine::Tween maskTrue;
  engine::Tween maskFalse;
  /// The profile screens' back (their page control's); unset, the back key there returns to the
  /// previous scene.
  std::function<void()> pageBack;

  /// The catalogue's open: stacks a sub-panel when the panel may open as one and a panel is open,
  /// otherwise opens it only when no panel is open. Nothing when the scene holds no such dialog.
  void OpenPanel(PanelId id, float dt = kDuration, Action action = {});
  /// The catalogue's close. With a sub-panel recorded, the closed panel counts as the sub-panel and
  /// the panel underneath comes back (grows back only when `otherpanel` is false).
  void ClosePanel(PanelId id, float dt = kDuration, Action action = {}, bool otherpanel = false);
  /// Closes whatever is on top: the sub-panel (the panel underneath pops in again), or the active
  /// panel when it may be closed easily. Resumes a level's clock first.
  void CloseActivePanel();

  /// Records `panel` as the sub-panel and draws it right above the active panel.
  void SetSubPanel(Panel* panel);
  /// Opens the recorded sub-panel over the active panel, which vanishes; with no active panel it
  /// opens as the active one.
  void OpenSubPanel();
  void OpenPanelAsSub(Panel* panel);

  void SetMaskTrue(float alpha, float dt);
  /// Keeps the mask while a sub-panel is recorded: the panel underneath still needs it.
  void SetMaskFalse(float dt);

  /// The back key's action in the current scene (called each frame the key goes down).
  void Back();

  /// Reports the fame and coin events (on quit and when the app goes to the background).
  static void ReportFameAndCoin();

  // The catalogue, one pair per dialog.
  void OpenShopPanel() { OpenPanel(PanelId::shopPanel); }
  void CloseShopPanel() { ClosePanel(PanelId::shopPanel); }
  void OpenSettingPanel() { OpenPanel(PanelId::settingPanel); }
  void CloseSettingPanel() { ClosePanel(PanelId::settingPanel); }
  void OpenPausePanel() { OpenPanel(PanelId::pausePanel); }
  void ClosePausePanel() { ClosePanel(PanelId::pausePanel); }
  void OpenRollingPanel() { OpenPanel(PanelId::rollingPanel); }
  void CloseRollingPanel() { ClosePanel(PanelId::rollingPanel); }
  void OpenFailPanel() { OpenPanel(PanelId::failPanel); }
  void CloseFailPanel() { ClosePanel(PanelId::failPanel); }
  void OpenExpertCard() { OpenPanel(PanelId::expertCard); }
  void CloseExpertCard() { ClosePanel(PanelId::expertCard); }
  void OpenExpertPanel() { OpenPanel(PanelId::expertPanel); }
  void CloseExpertPanel() { ClosePanel(PanelId::expertPanel); }
  void OpenHelpPanel() { OpenPanel(PanelId::helpPanel); }
  void CloseHelpPanel() { ClosePanel(PanelId::helpPanel); }
  void OpenQuitPanel() { OpenPanel(PanelId::quitPanel); }
  void CloseQuitPanel() { ClosePanel(PanelId::quitPanel); }
  void OpenRatePanel() { OpenPanel(PanelId::ratePanel); }
  void CloseRatePanel() { ClosePanel(PanelId::ratePanel); }
  void OpenProfileChangePanel() { OpenPanel(PanelId::profileChangePanel); }
  void CloseProfileChangePanel() { ClosePanel(PanelId::profileChangePanel); }
  void OpenQuestPanel() { OpenPanel(PanelId::questPanel); }
  void CloseQuestPanel() { ClosePanel(PanelId::questPanel); }
  void OpenLanguagePanel(float dt, Action action = {}) { OpenPanel(PanelId::languagePanel, dt, std::move(action)); }
  void CloseLanguagePanel(float dt, Action action = {}) { ClosePanel(PanelId::languagePanel, dt, std::move(action)); }
  void OpenGetMoneyPanel(float dt, Action action = {}) { OpenPanel(PanelId::getMoneyPanel, dt, std::move(action)); }
  void CloseGetMoneyPanel(float dt, Action action = {}) { ClosePanel(PanelId::getMoneyPanel, dt, std::move(action)); }
  void OpenThemePanel(float dt, Action action = {}) { OpenPanel(PanelId::themePanel, dt, std::move(action)); }
  void CloseThemePanel(float dt, Action action = {}) { ClosePanel(PanelId::themePanel, dt, std::move(action)); }
  void OpenUpdataPanel(float dt, Action action = {}) { OpenPanel(PanelId::updatePanel, dt, std::move(action)); }
  void CloseUpdataPanel(float dt, Action action = {}) { ClosePanel(PanelId::updatePanel, dt, std::move(action)); }
  void OpenDailyPanel(float dt, Action action = {}) { OpenPanel(PanelId::dailyPanel, dt, std::move(action)); }
  void CloseDailyPanel(float dt, Action action = {}) { ClosePanel(PanelId::dailyPanel, dt, std::move(action)); }
  void OpenRecordPanel(float dt, Action action = {}) { OpenPanel(PanelId::recordPanel, dt, std::move(action)); }
  void CloseRecordPanel(float dt, Action action = {}) { ClosePanel(PanelId::recordPanel, dt, std::move(action)); }
  void OpenNQuestPanel(float dt, Action action = {}) { OpenPanel(PanelId::nquestPanel, dt, std::move(action)); }
  void CloseNQuestPanel(float dt, Action action = {}) { ClosePanel(PanelId::nquestPanel, dt, std::move(action)); }
  void OpenCategoryPanel(float dt, Action action = {}) { OpenPanel(PanelId::categoryPanel, dt, std::move(action)); }
  void CloseCategoryPanel(float dt, Action action = {}) {
    ClosePanel(PanelId::categoryPanel, dt, std::move(action));
  }
  void OpenCategoryUnlockPanel(float dt, Action action = {}) {
    OpenPanel(PanelId::categoryunlockPanel, dt, std::move(action));
  }
  /// `otherpanel`: another panel replaces the unlock panel, so the one underneath stays away.
  void CloseCategoryUnlockPanel(float dt, Action action = {}, bool otherpanel = false) {
    ClosePanel(PanelId::categoryunlockPanel, dt, std::move(action), otherpanel);
  }

 protected:
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  /// Step one of CloseActivePanel: the level screens' clock runs again.
  void ResumeLevelClock();
  void ResumeClockOf(LevelControl* level);
  /// The back key with no panel open, in a level: the pause panel, unless the tutorial runs or the
  /// failure text still animates.
  void BackInLevel(LevelControl* level);
  void BackWithNoPanel();
  void PutMaskUnder(Panel& panel);
};

/// The scene's panel manager under `canvas`, with its hidden full-screen mask. The mask moves right
/// under each panel it dims, so the order in which the scene adds its dialogs does not matter.
PanelManager& AddPanelManager(engine::Node& canvas);

}  // namespace game
