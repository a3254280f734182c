/*
 * Builds the pause dialog and ties the level clocks to its visibility through OnEnable and
 * OnDisable. The resume button closes through the panel manager, so on that path OnDisable runs
 * when the shrink has ended and the object is hidden, not at the click. The home button leaves the
 * dialog as it is and hands over to the live level.
 */
#include "game/shell/PausePanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/i18n/LanguageService.h"
#include "game/play/LevelControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/SettingToggle.h"

namespace game {

void PausePanel::OnEnable() { PauseLevelClocks(true); }

void PausePanel::OnDisable() { PauseLevelClocks(false); }

void PausePanel::SetButtons(engine::Button& resume, engine::Button& home) {
  btns = {&resume.node(), &home.node()};
  // Drops the earlier subscriptions, so wiring the buttons again does not make one click act
  // twice.
  clicks_.clear();
  clicks_.push_back(resume.onClick.Subscribe([this] { Close(); }));
  clicks_.push_back(home.onClick.Subscribe([this] { Back(); }));
}

void PausePanel::Close() {
  AudioManager::Play(&AudioManager::click);
  if (PanelManager::single) PanelManager::single->ClosePausePanel();
}

void PausePanel::Back() {
  // LiveLevel gives nullptr when no level controller is there; then only the click sounds.
  if (LevelControl* level = LiveLevel()) level->LeaveToStart();
  AudioManager::Play(&AudioManager::click);
}

PausePanel& AddPausePanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog =
      AddDialog(canvas, "PausePanel", {860.0f, 820.0f}, LanguageService::GetStringByKey("pause_title", "Paused"), look);
  const SoundSwitches switches = AddSoundSwitches(dialog, 190.0f, 170.0f, look.ribbon, look.text);
  engine::Button& resume = AddDialogButton(dialog, "Resume", LanguageService::GetStringByKey("pause_resume", "Resume"),
                                           {0.0f, -60.0f}, {600.0f, 150.0f}, ButtonKind::Primary, look);
  // The centres are 190 apart and each button is 150 high, which leaves a gap of 40 below Resume.
  engine::Button& home = AddDialogButton(dialog, "Home", LanguageService::GetStringByKey("pause_home", "Home"),
                                         {0.0f, -250.0f}, {600.0f, 150.0f}, ButtonKind::Secondary, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& pause = dialog.AddComponent<PausePanel>();
  pause.SetButtons(resume, home);
  pause.soundbtn = switches.sound;
  pause.musicbtn = switches.music;
  return pause;
}

}  // namespace game
