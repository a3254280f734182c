/*
 * Draws, names and gates the interstitial-pacing group; an absent key reads as id 0 and therefore
 * gives "60s".
 */
#include "game/experiments/FullAdsTest.h"

#include "game/experiments/ExperimentGroup.h"
#include "game/experiments/TestManager.h"
#include "game/state/GameCommon.h"
#include "game/state/LanguageList.h"

namespace game {

std::string FullAdsTest::GetType() {
  switch (ExperimentGroup::Id(kKey)) {
    case 1: return "50s";
    case 2: return "70s";
    default: return "60s";
  }
}

bool FullAdsTest::EnableTest() {
  if (!GameCommon::isNewPlayer()) return false;
  // In these areas being a new player is enough; language and other experiments are not looked at.
  if (TestManager::isTestArea("cn") || TestManager::isTestArea("io")) return true;
  return !TestManager::isAnyTest() && GameCommon::language() == LanguageList::English;
}

void FullAdsTest::InitTest() { ExperimentGroup::Draw(kKey, 3, std::string(kKey) + " "); }

}  // namespace game
