/*
 * Reads the player's stored group through ExperimentGroup and sends that group's analytics.
 * Nothing is cached, so each report checks for the key again at the moment it is sent.
 */
#include "game/experiments/CategoryLevelTest.h"

#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"

namespace game {
namespace {

constexpr int kLastReportedLevel = 100;

// The group goes into the event key, as in "V2.3_New", because the value slot is taken by the ad
// placement.
void ReportAd(const char* eventName, const std::string& src) {
  if (CategoryLevelTest::hasTest()) AnalyticsMsg::Report(eventName, "V2.3_" + CategoryLevelTest::GetType(), src);
}

}  // namespace

bool CategoryLevelTest::hasTest() { return ExperimentGroup::Has(kKey); }
int CategoryLevelTest::id() { return ExperimentGroup::Id(kKey); }
// An absent key reads as id 0 and so also gives "Normal"; only hasTest tells such players apart.
std::string CategoryLevelTest::GetType() { return ExperimentGroup::Name(kKey, "Normal", "New"); }

void CategoryLevelTest::Report_TestType() {
  if (hasTest()) AnalyticsMsg::Report("TestCategoryPlayer", "Type_2.3", GetType());
}

void CategoryLevelTest::Report_FullAds(const std::string& src) { ReportAd("TestCategoryFullAds", src); }
void CategoryLevelTest::Report_VideoAds(const std::string& src) { ReportAd("TestCategoryVideoAds", src); }

void CategoryLevelTest::Report_LevelPass(int level) {
  if (hasTest() && level <= kLastReportedLevel) {
    AnalyticsMsg::Report("TestCategoryLevelPassed", GetType(), std::to_string(level));
  }
}

}  // namespace game
