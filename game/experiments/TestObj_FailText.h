// The give-up label of the failure panel: "giveup_text1" in the control form, "giveup_text2" in the
// experimental form of the UI experiment.
#pragma once

#include "game/experiments/UITestVariant.h"

namespace game {

class TestObj_FailText : public UITestVariant {
 protected:
  void Apply(bool experimental) override;
};

}  // namespace game
