// The change-question booster of the classic level: the next question of the bank replaces the one
// in play, once per position in the level.
#pragma once

#include "game/play/classic/ClassicBoosterBtn.h"

namespace game {

class resetBtn : public ClassicBoosterBtn<resetBtn> {
 public:
  static constexpr int kPrice = 20;
  static constexpr int kCheapPrice = 15;
  static constexpr const char* kItemKey = "ResetNumbers";
  static constexpr const char* kGuideKey = "ResetBtn_Guide";
  static constexpr const char* kFirstUseKey = "FirstResetBtn";
  static constexpr void (GameControl::*kBooster)(int) = &GameControl::ChangeQuestion;
  static constexpr bool LevelControl::*kSpent = &LevelControl::wasChanged;
};

}  // namespace game
