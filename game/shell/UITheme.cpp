/*
 * Keeps the theme id in the settings store; the first read writes the default, so a later change
 * of isNewPlayer no longer alters the theme.
 */
#include "game/shell/UITheme.h"

#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

namespace {
constexpr const char* kThemeKey = "ThemeType";
}

int UITheme::themeID() {
  if (!MPlayerPrefs::HasKey(kThemeKey)) MPlayerPrefs::SetInt(kThemeKey, GameCommon::isNewPlayer() ? 1 : 0);
  return MPlayerPrefs::GetInt(kThemeKey);
}

void UITheme::SetUItheme(int type) { MPlayerPrefs::SetInt(kThemeKey, type); }

}  // namespace game
