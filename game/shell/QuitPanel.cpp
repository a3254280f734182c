/*
 * Builds the quit dialog, animates its buttons at each show and carries out the answer. OnEnable
 * starts the two punches and OnDisable ends them, so each show begins with fresh ones. No closes
 * through the panel manager, while Yes goes straight to the engine.
 */
#include "game/shell/QuitPanel.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"

namespace game {
namespace {

constexpr engine::Vec2 kPunch{0.02f, 0.02f};
constexpr float kPunchTime = 0.2f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 0.3f;
constexpr float kYesDelay = 0.22f;
// No punches from 0.16 to 0.36 seconds and Yes from 0.22 to 0.42, so No leads by 0.06 and the two
// overlap. Both start while the dialog is still growing over the manager's 0.3 seconds.
constexpr float kNoDelay = 0.16f;

engine::Tween Punch(engine::Node& button, float delay) {
  return engine::Tweens::PunchScale(button, kPunch, kPunchTime, kPunchVibrato, kPunchElasticity).Delay(delay);
}

}  // namespace

void QuitPanel::OnEnable() {
  if (yesbtn) yesPunch_ = Punch(*yesbtn, kYesDelay);
  if (nobtn) noPunch_ = Punch(*nobtn, kNoDelay);
}

// A punch left waiting would resume at the next show, on top of that show's own.
void QuitPanel::OnDisable() {
  yesPunch_.Kill(true);
  noPunch_.Kill(true);
}

void QuitPanel::SetButtons(engine::Button& yes, engine::Button& no) {
  yesbtn = &yes.node();
  nobtn = &no.node();
  // Old subscriptions go first, so a repeated call leaves one handler per button.
  clicks_.clear();
  clicks_.push_back(yes.onClick.Subscribe([this] { QuitGame(); }));
  clicks_.push_back(no.onClick.Subscribe([this] { Close(); }));
}

void QuitPanel::QuitGame() {
  // The events are reported before the quit is requested, while the application is still running
  // normally. The call is static and needs no manager in the scene.
  PanelManager::ReportFameAndCoin();
  engine::Audio::StopMusic();
  engine::Engine::RequestQuit();
  engine::Log::Info("Quit");
}

void QuitPanel::Close() {
  AudioManager::Play(&AudioManager::click);
  // The manager also fades the mask and clears its active panel; closing the Panel directly would
  // leave both behind.
  if (PanelManager::single) PanelManager::single->CloseQuitPanel();
}

QuitPanel& AddQuitPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog =
      AddDialog(canvas, "QuitPanel", {860.0f, 680.0f}, LanguageService::GetStringByKey("quit_title", "Quit"), look);
  AddText(dialog, "Message", LanguageService::GetStringByKey("quit_text", "Do you want to leave the game?"),
                {0.0f, 60.0f}, {740.0f, 260.0f}, 58, look.text);
  engine::Button& yes = AddDialogButton(dialog, "Yes", LanguageService::GetStringByKey("quit_yes", "Yes"),
                                        {-195.0f, -200.0f}, {330.0f, 150.0f}, ButtonKind::Secondary, look);
  // The centres are 390 apart and each button is 330 wide, so 60 units stay free between Yes and
  // No.
  engine::Button& no = AddDialogButton(dialog, "No", LanguageService::GetStringByKey("quit_no", "No"),
                                       {195.0f, -200.0f}, {330.0f, 150.0f}, ButtonKind::Primary, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& quit = dialog.AddComponent<QuitPanel>();
  quit.SetButtons(yes, no);
  return quit;
}

}  // namespace game
