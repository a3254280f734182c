/*
 * Builds the theme dialog and carries out the choice made in it. The marked theme lives in
 * chosethemeID, apart from the stored one, so closing without OK changes nothing. OK compares the
 * two and either closes the dialog or stores the new theme and reloads the start screen.
 */
#include "game/shell/ThemePanel.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemeChoseBtn.h"
#include "game/shell/UITheme.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

// Each id below this count needs a start/preview_ picture, a name in ThemeName and a position in
// AddThemePanel.
constexpr int kThemeCount = 2;
constexpr engine::Vec2 kDialogSize{900.0f, 1060.0f};
constexpr engine::Vec2 kPreviewSize{300.0f, 440.0f};
// The pictures sit at -210 and 210; at 300 wide they leave 120 units between them.
constexpr float kChoiceX = 210.0f;
constexpr float kChoiceY = 110.0f;

// Each id but 0 gets the second name, whereas Palette falls back to theme 0 for ids it does not
// know.
std::string ThemeName(int themeId) {
  return themeId == 0 ? LanguageService::GetStringByKey("theme_name_0", "Starry Night")
                      : LanguageService::GetStringByKey("theme_name_1", "Mint Breeze");
}

}  // namespace

bool ThemePanel::HasShowTheme() { return MPlayerPrefs::GetBool(kHasShowTheme); }

void ThemePanel::OnEnable() {
  // Opening the panel is enough to set this, whether or not a theme is then chosen.
  MPlayerPrefs::SetBool(kHasShowTheme, true);
  // Read from the store at each showing, which drops a mark left over from a visit that ended
  // without OK.
  SetChoseID(UITheme::themeID());
}

void ThemePanel::SetChoseID(int id) {
  chosethemeID = id;
  // An id that matches no choice leaves them all unmarked.
  for (ThemeChoseBtn* choice : themeChoseBtns) choice->SetMarked(choice->themeID == id);
}

void ThemePanel::SetTheme(int type) {
  // Stored before anything else, because the calls below are given no id and the transition
  // pictures follow the stored theme.
  UITheme::SetUItheme(type);
  if (AudioManager::single) AudioManager::single->FollowTheme();
  ReloadStartScene();
}

void ThemePanel::ReloadStartScene() {
  // Without a CutAnim the theme stays stored but nothing is reloaded.
  if (!CutAnim::single) return;
  CutAnim::single->LoadPic();
  CutAnim::single->LoadScene_Start();
}

void ThemePanel::OnClickOk() {
  AudioManager::Play(&AudioManager::click);
  if (chosethemeID == UITheme::themeID()) {
    if (PanelManager::single) PanelManager::single->CloseActivePanel();
    return;
  }
  SetTheme(chosethemeID);
}

void ThemePanel::ClosePanel() {
  AudioManager::Play(&AudioManager::click);
  if (PanelManager::single) PanelManager::single->CloseActivePanel();
}

void ThemePanel::SetButtons(engine::Button& ok, engine::Button& close) {
  // The handlers capture this, so the panel itself holds their subscriptions; a repeated call
  // replaces the held ones.
  clicks_.clear();
  clicks_.push_back(ok.onClick.Subscribe([this] { OnClickOk(); }));
  clicks_.push_back(close.onClick.Subscribe([this] { ClosePanel(); }));
}

ThemePanel& AddThemePanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog =
      AddDialog(canvas, "ThemePanel", kDialogSize, LanguageService::GetStringByKey("theme_title", "Themes"), look);
  std::vector<ThemeChoseBtn*> choices;
  for (int id = 0; id < kThemeCount; ++id) {
    const float x = id == 0 ? -kChoiceX : kChoiceX;
    engine::Node& choice = dialog.AddChild("Theme" + std::to_string(id));
    choice.rect().anchoredPosition = {x, kChoiceY};
    choice.rect().sizeDelta = kPreviewSize;
    choice.AddComponent<engine::Image>().sprite = "start/preview_" + std::to_string(id);
    engine::Image& tick =
        AddImage(choice, "Mark", "start/tick", {kPreviewSize.x / 2.0f - 20.0f, kPreviewSize.y / 2.0f - 20.0f},
                 {96.0f, 96.0f});
    // The name is a child of the dialog, not of the picture, so its height counts from the dialog:
    // 110 - 220 - 55 = -165.
    AddText(dialog, "Name" + std::to_string(id), ThemeName(id), {x, kChoiceY - kPreviewSize.y / 2.0f - 55.0f},
                  {400.0f, 80.0f}, 44, look.text);
    auto& button = choice.AddComponent<ThemeChoseBtn>();
    button.themeID = id;
    button.mark = &tick;
    choices.push_back(&button);
  }
  engine::Button& ok = AddDialogButton(dialog, "Ok", LanguageService::GetStringByKey("theme_ok", "OK"),
                                       {0.0f, -kDialogSize.y / 2.0f + 130.0f}, {420.0f, 150.0f}, ButtonKind::Primary,
                                       look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<ThemePanel>();
  panel.themeChoseBtns = choices;
  // The choices were built before the panel existed, so their link back to it, which a tap needs,
  // is set in a second pass.
  for (ThemeChoseBtn* choice : choices) choice->themePanel = &panel;
  panel.SetButtons(ok, close);
  return panel;
}

}  // namespace game
