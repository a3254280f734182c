// The remove-two booster of the alternate level: two of the three wrong options disappear.
#pragma once

#include "game/play/alternate/NBoosterBtn.h"

namespace game {

class NdeleteBtn : public NBoosterBtnOf<NdeleteBtn> {
 public:
  static constexpr const char* kItemKey = "NewDeleteNumbers";
  static constexpr const char* kGuideKey = "DeleteBtn_Guide";
  static constexpr int kStartItems = 5;
  static constexpr void (NewGameControl::*kBooster)(int) = &NewGameControl::RemoveTwoOption;
  static constexpr bool LevelControl::*kSpent = &LevelControl::wasRemove;

  static int price() { return 15; }
};

}  // namespace game
