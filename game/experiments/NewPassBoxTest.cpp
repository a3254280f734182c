/*
 * Assigns the big-box group once and reports it. The reports share the event "TestBigBox" and
 * differ only in their key, with "Small" or "Big" as the value.
 */
#include "game/experiments/NewPassBoxTest.h"

#include "engine/core/Random.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"

namespace game {
namespace {

void ReportGroup(const char* key) {
  if (NewPassBoxTest::hasTest()) AnalyticsMsg::Report("TestBigBox", key, NewPassBoxTest::GetType());
}

}  // namespace

bool NewPassBoxTest::hasTest() { return ExperimentGroup::Has(kKey); }
int NewPassBoxTest::id() { return ExperimentGroup::Id(kKey); }
std::string NewPassBoxTest::GetType() { return ExperimentGroup::Name(kKey, "Small", "Big"); }

void NewPassBoxTest::InitTest() {
  // A player who already has a group keeps it, and the assignment is not reported a second time.
  if (hasTest()) return;
  MPlayerPrefs::SetInt(kKey, engine::Random::Range(0, 2));
  // Comes after the store because ReportGroup sends nothing while the key is absent.
  Report_Group();
}

void NewPassBoxTest::Report_Group() { ReportGroup("Group"); }
void NewPassBoxTest::Report_LevelPassed() { ReportGroup("LevelPassed"); }
void NewPassBoxTest::Report_VideoAds() { ReportGroup("VideoAds"); }
void NewPassBoxTest::Report_FullAds() { ReportGroup("FullAds"); }

}  // namespace game
