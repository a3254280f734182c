/*
 * Puts players into the alternate-play experiment and reports their group; all three reports go
 * through ReportGroup, which drops them when the key is absent.
 */
#include "game/experiments/NewGameTest.h"

#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"

namespace game {
namespace {

void ReportGroup(const char* eventName) {
  if (NewGameTest::hasTest()) AnalyticsMsg::Report(eventName, "Group", NewGameTest::GetType());
}

}  // namespace

bool NewGameTest::hasTest() { return ExperimentGroup::Has(kKey); }
int NewGameTest::id() { return ExperimentGroup::Id(kKey); }
std::string NewGameTest::GetType() { return ExperimentGroup::Name(kKey, "Default", "Test"); }
// Nothing is drawn: the id is always 1, and a stored group 0 would be replaced by it.
void NewGameTest::InitTest() { MPlayerPrefs::SetInt(kKey, 1); }
void NewGameTest::Report_VideoAds() { ReportGroup("TestRemoveCategoriesVideoAds"); }
void NewGameTest::Report_FullAds() { ReportGroup("TestRemoveCategorieFullsAds"); }
void NewGameTest::Report_TestType() { ReportGroup("TestRemoveCategories"); }

}  // namespace game
