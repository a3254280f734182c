// The reveal-answer booster of the alternate level: it clicks the right option for the player.
#pragma once

#include "game/play/alternate/NBoosterBtn.h"

namespace game {

class NRightBtn : public NBoosterBtnOf<NRightBtn> {
 public:
  static constexpr const char* kItemKey = "NewRightNumbers";
  static constexpr int kStartItems = 3;
  static constexpr void (NewGameControl::*kBooster)(int) = &NewGameControl::ChooseAnswer;
  /// The answer it reveals ends the question, so it never needs a grey look.
  static constexpr bool LevelControl::*kSpent = nullptr;

  static int price() { return 35; }
};

}  // namespace game
