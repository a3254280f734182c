/*
 * Draws, names and gates the question-set group; only id 1 is the experimental plan, so id 0 and
 * an absent key both give "control".
 */
#include "game/experiments/QuestionTest.h"

#include "engine/core/Random.h"
#include "game/experiments/ExperimentGroup.h"
#include "game/experiments/TestManager.h"
#include "game/state/GameCommon.h"
#include "game/state/LanguageList.h"

namespace game {

std::string QuestionTest::GetType() { return ExperimentGroup::Id(kKey) == 1 ? "experimental " : "control"; }

bool QuestionTest::EnableTest() {
  return !TestManager::isAnyTest() && GameCommon::isNewPlayer() && GameCommon::language() == LanguageList::English;
}

void QuestionTest::InitTest() { MPlayerPrefs::SetInt(kKey, engine::Random::Range(0, 2)); }

}  // namespace game
