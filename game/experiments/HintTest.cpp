/*
 * Draws and names the automatic-hint group. Ids run from 0 to 2, and both 0 and an absent key give
 * "Normal".
 */
#include "game/experiments/HintTest.h"

#include "engine/core/Random.h"
#include "game/experiments/ExperimentGroup.h"
#include "game/experiments/TestManager.h"
#include "game/state/GameCommon.h"

namespace game {

std::string HintTest::GetType() {
  switch (ExperimentGroup::Id(kKey)) {
    case 1: return "AutoHintLevel4";
    case 2: return "AutoHintLevel7";
    default: return "Normal";
  }
}

bool HintTest::EnableTest() { return !TestManager::isAnyTest() && GameCommon::isNewPlayer(); }

// Overwrites any stored group, as there is no check for the key here.
void HintTest::InitTest() { MPlayerPrefs::SetInt(kKey, engine::Random::Range(0, 3)); }

}  // namespace game
