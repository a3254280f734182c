/*
 * Looks up membership and id in ExperimentGroup under one shared key on each call; the report
 * checks membership before it sends.
 */
#include "game/experiments/TestRanking.h"

#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"

namespace game {

bool TestRanking::hasTest() { return ExperimentGroup::Has(kKey); }
int TestRanking::id() { return ExperimentGroup::Id(kKey); }

void TestRanking::Report_VideoAds() {
  if (hasTest()) AnalyticsMsg::Report("TestRanking", "VideoAds", GetType());
}

}  // namespace game
