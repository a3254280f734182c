// The progress bar of the level screen, shown only in the experimental form.
#pragma once

#include "game/experiments/UITestShownObject.h"

namespace game {

class TestObj_JinduTiao : public UITestShownObject {};

}  // namespace game
