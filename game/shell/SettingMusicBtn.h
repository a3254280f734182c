// The music switch: shows and flips the stored "Music" through the audio manager.
#pragma once

#include "game/shell/SettingToggle.h"

namespace game {

class SettingMusicBtn : public SettingToggle {
 protected:
  const char* Key() const override { return "Music"; }
  void Switch() override;
};

}  // namespace game
