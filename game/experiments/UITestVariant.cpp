/*
 * Reduces membership and group id to the single flag that Start passes to Apply.
 */
#include "game/experiments/UITestVariant.h"

#include "game/experiments/UITest.h"

namespace game {

bool UITestVariant::isExperimental() { return UITest::hasTest() && UITest::id() != 0; }

}  // namespace game
