/*
 * Draws one of four tutorial groups once, then answers which features the stored id turns on. The
 * ids work like two switches: 1 and 3 turn on the boosters, 2 and 3 the alternate experts, so
 * group 3 has both and group 0 neither.
 */
#include "game/experiments/GuideTest.h"

#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"
#include "game/state/GameCommon.h"
#include "game/state/LanguageList.h"

namespace game {

bool GuideTest::hasTest() { return ExperimentGroup::Has(kKey); }
int GuideTest::id() { return ExperimentGroup::Id(kKey); }

void GuideTest::InitTest() {
  // Keeps an existing group from being drawn again, so calling this repeatedly is harmless to the
  // player's assignment.
  if (hasTest()) return;
  ExperimentGroup::Draw(kKey, 4, std::string(kKey) + " ");
  // Must follow the draw, because the report is sent only once the key is stored.
  Report_TestType();
}

bool GuideTest::BoostersOnFirstPress() { return hasTest() && (id() == 1 || id() == 3); }

bool GuideTest::UsesAlternateExperts() {
  return hasTest() && (id() == 2 || id() == 3) && GameCommon::language() == LanguageList::English;
}

void GuideTest::Report_TestType() {
  if (hasTest()) AnalyticsMsg::Report("TestPropEffectPlayer", "Type", GetType());
}

void GuideTest::Report_VideoAds(const std::string& src) {
  if (!hasTest()) return;
  AnalyticsMsg::Report("TestPropEffectVideoAds", GetType(), src);
  AnalyticsMsg::Report("TestPropEffectVideoAds", "Type", GetType());
}

void GuideTest::Report_FullAds(const std::string& src) {
  if (!hasTest()) return;
  AnalyticsMsg::Report("TestPropEffectFullAds", "Type", GetType());
  AnalyticsMsg::Report("TestPropEffectFullAds", GetType(), src);
}

void GuideTest::Report_LevelPass(int level) {
  if (hasTest()) AnalyticsMsg::Report("TestPropEffectLevelPassed", GetType(), std::to_string(level));
}

}  // namespace game
