// The change-question booster of the alternate level: the next question replaces the one in play.
#pragma once

#include "game/play/alternate/NBoosterBtn.h"

namespace game {

class NresetBtn : public NBoosterBtnOf<NresetBtn> {
 public:
  static constexpr const char* kItemKey = "NewResetNumbers";
  static constexpr const char* kGuideKey = "ResetBtn_Guide";
  static constexpr int kStartItems = 3;
  static constexpr void (NewGameControl::*kBooster)(int) = &NewGameControl::ChangeQuestion;
  static constexpr bool LevelControl::*kSpent = &LevelControl::wasChanged;

  static int price() { return 25; }
};

}  // namespace game
