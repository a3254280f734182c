// The remove-two booster of the classic level: two of the three wrong options disappear.
#pragma once

#include "game/play/classic/ClassicBoosterBtn.h"

namespace game {

class deleteBtn : public ClassicBoosterBtn<deleteBtn> {
 public:
  static constexpr int kPrice = 30;
  static constexpr int kCheapPrice = 20;
  static constexpr const char* kItemKey = "DeleteNumbers";
  static constexpr const char* kGuideKey = "DeleteBtn_Guide";
  static constexpr const char* kFirstUseKey = "FirstDeleteBtn";
  static constexpr void (GameControl::*kBooster)(int) = &GameControl::RemoveTwoOption;
  static constexpr bool LevelControl::*kSpent = &LevelControl::wasRemove;
};

}  // namespace game
