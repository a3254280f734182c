// The sound switch: shows and flips the stored "Sound" through the audio manager.
#pragma once

#include "game/shell/SettingToggle.h"

namespace game {

class SettingSFXbtn : public SettingToggle {
 protected:
  const char* Key() const override { return "Sound"; }
  void Switch() override;
};

}  // namespace game
