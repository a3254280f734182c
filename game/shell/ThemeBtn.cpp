/*
 * Shows the "new" dot from the stored HasShowTheme flag. A click asks for the panel before
 * re-reading the flag, because ThemePanel's OnEnable is what sets it.
 */
#include "game/shell/ThemeBtn.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ThemePanel.h"

namespace game {

void ThemeBtn::OnEnable() {
  if (newDot) newDot->SetActive(!ThemePanel::HasShowTheme());
}

void ThemeBtn::OnClick() {
  if (!PanelManager::single) return;
  PanelManager::single->OpenThemePanel(PanelManager::kDuration);
  if (newDot) newDot->SetActive(!ThemePanel::HasShowTheme());
}

void ThemeBtn::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

}  // namespace game
