// The change-question booster of the alternate level: the next question replaces the one in play.
#pragma once

#include "game/play/alternate/NBoosterBtn.h"

namespace game {

class NresetBtn : public NBoosterBtnOf<NresetBtn> {
 public:
  static constexpr int kPrice = 25;
  static constexpr const char* kItemKey = "NewResetNumbers";
  static constexpr int kStartItems = 3;
  static constexpr void (NewGameControl::*kBooster)(int) = &NewGameControl::ChangeQuestion;

 protected:
  bool IsSpent(const NewGameControl& control) const override { return control.wasChanged; }
};

}  // namespace game
