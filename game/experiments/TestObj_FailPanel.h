// An element of the failure panel shown only in the experimental form.
#pragma once

#include "game/experiments/UITestShownObject.h"

namespace game {

class TestObj_FailPanel : public UITestShownObject {};

}  // namespace game
