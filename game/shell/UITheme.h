// The stored visual theme: 0 the first theme, 1 the second (scene names get a "2").
#pragma once

namespace game {

class UITheme {
 public:
  /// "ThemeType"; when absent, 0 for a player who is not new and 1 for a new one.
  static int themeID();
  static void SetUItheme(int type);
};

}  // namespace game
