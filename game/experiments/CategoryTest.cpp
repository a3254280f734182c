/*
 * Reports the category-mode experiment under one shared event name, where the key says what
 * happened. Most values are the group name; the category and retention reports carry their own
 * value instead. Players without the stored key send nothing.
 */
#include "game/experiments/CategoryTest.h"

#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr const char* kEvent = "TestCategory_model2";
constexpr int kLastCountedDay = 7;

void ReportGroup(const char* key) {
  if (CategoryTest::hasTest()) AnalyticsMsg::Report(kEvent, key, CategoryTest::GetType());
}

}  // namespace

bool CategoryTest::hasTest() { return ExperimentGroup::Has(kKey); }
int CategoryTest::id() { return ExperimentGroup::Id(kKey); }
std::string CategoryTest::GetType() { return ExperimentGroup::Name(kKey, "Default", "Category"); }
void CategoryTest::Report_LevelPassed() { ReportGroup("LevelPassed"); }
void CategoryTest::Report_VideoAds() { ReportGroup("VideoAds"); }
void CategoryTest::Report_FullAds() { ReportGroup("FullAds"); }

// The value is the category itself, so this report does not tell the groups apart.
void CategoryTest::Report_Categories(const std::string& category) {
  if (hasTest()) AnalyticsMsg::Report(kEvent, "Categories", category);
}

void CategoryTest::Report_Retention() {
  if (!hasTest()) return;
  const int days = GameCommon::loginDay_Count();
  // The day count fills the value, so the group moves into the key: "Retention_Category" with "7"
  // on day 7 and "7+" on day 8.
  AnalyticsMsg::Report(kEvent, "Retention_" + GetType(), days > kLastCountedDay ? "7+" : std::to_string(days));
}

}  // namespace game
