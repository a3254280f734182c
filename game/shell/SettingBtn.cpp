/*
 * Builds the round gear button and opens the settings dialog from it. The dot's state is read from
 * the stored theme flag once, in Start, and a tap then hides it for as long as this button lives.
 * The tap stores nothing, so a button built later shows the dot again until the theme panel has
 * been opened.
 */
#include "game/shell/SettingBtn.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ThemePanel.h"

namespace game {
namespace {

constexpr float kDiameter = 150.0f;
constexpr float kDot = 40.0f;

}  // namespace

void SettingBtn::Start() {
  if (hotpoint) hotpoint->SetActive(!ThemePanel::HasShowTheme());
}

void SettingBtn::OnClick() {
  if (hotpoint) hotpoint->SetActive(false);
  if (PanelManager::single) PanelManager::single->OpenSettingPanel();
}

void SettingBtn::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

engine::Button& AddSettingButton(engine::Node& parent, engine::Vec2 position, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Image& face = AddImage(parent, "SettingBtn", "ui/circle", position, {kDiameter, kDiameter}, look.ribbon);
  // AddImage switches touches off; the face needs them back to work as a button.
  face.raycastTarget = true;
  engine::Node& node = face.node();
  AddImage(node, "Rim", "ui/ring", {0.0f, 0.0f}, {kDiameter, kDiameter}, look.primary);
  AddImage(node, "Gear", "settings/gear", {0.0f, 0.0f}, {kDiameter * 0.62f, kDiameter * 0.62f});
  // An offset of 52.5 each way lies about 74 from the centre, so the dot sits on the rim, whose
  // radius is 75.
  engine::Image& dot = AddNewDot(node, {kDiameter * 0.35f, kDiameter * 0.35f}, kDot);
  node.AddComponent<ButtonAnim>();
  auto& button = node.AddComponent<engine::Button>();
  auto& settingBtn = node.AddComponent<SettingBtn>();
  settingBtn.hotpoint = &dot.node();
  settingBtn.SetButton(button);
  return button;
}

}  // namespace game
