/*
 * Reads the stored free-coins group and sends its reports with the group name as key and the
 * placement or level as value. The hasTest check in ReportForGroup covers the ad and level
 * reports; Report_TestType makes its own.
 */
#include "game/experiments/FreeCoinsTest.h"

#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"

namespace game {
namespace {

constexpr int kLastReportedLevel = 100;

void ReportForGroup(const char* eventName, const std::string& value) {
  if (FreeCoinsTest::hasTest()) AnalyticsMsg::Report(eventName, FreeCoinsTest::GetType(), value);
}

}  // namespace

bool FreeCoinsTest::hasTest() { return ExperimentGroup::Has(kKey); }
int FreeCoinsTest::id() { return ExperimentGroup::Id(kKey); }
std::string FreeCoinsTest::GetType() { return ExperimentGroup::Name(kKey, "Constant", "Change"); }

void FreeCoinsTest::Report_TestType() {
  if (hasTest()) AnalyticsMsg::Report("TestStarCoinsPlayer", "Type", GetType());
}

void FreeCoinsTest::Report_VideoAds(const std::string& src) { ReportForGroup("TestStarCoinsVideoAds", src); }
void FreeCoinsTest::Report_FullAdsType(const std::string& src) { ReportForGroup("TestStarCoinsFullAds", src); }

void FreeCoinsTest::Report_LevelPass(int level) {
  // The limit is inclusive: level 100 is still reported and 101 is not.
  if (level <= kLastReportedLevel) ReportForGroup("TestStarCoinsLevelPassed", std::to_string(level));
}

}  // namespace game
