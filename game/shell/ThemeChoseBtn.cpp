/*
 * Passes a tap on to the owning panel, which answers through SetMarked on its choices; the tap
 * handler changes no mark itself.
 */
#include "game/shell/ThemeChoseBtn.h"

#include "engine/ui/Image.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ThemePanel.h"

namespace game {

void ThemeChoseBtn::OnPointerClick(const engine::PointerEventData&) {
  AudioManager::Play(&AudioManager::click);
  if (themePanel) themePanel->SetChoseID(themeID);
}

void ThemeChoseBtn::SetMarked(bool marked) {
  if (mark) mark->color = {1.0f, 1.0f, 1.0f, marked ? 1.0f : 0.0f};
}

}  // namespace game
