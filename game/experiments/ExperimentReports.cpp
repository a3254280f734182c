/*
 * Fans each game moment out to the experiments that track it. Membership is not checked here; the
 * experiments' own report methods do that, so a new experiment must guard its reports itself
 * before it is added to a list.
 */
#include "game/experiments/ExperimentReports.h"

#include "game/experiments/CategoryLevelTest.h"
#include "game/experiments/CategoryTest.h"
#include "game/experiments/FreeCoinsTest.h"
#include "game/experiments/GuideTest.h"
#include "game/experiments/NewGameTest.h"
#include "game/experiments/NewPassBoxTest.h"
#include "game/experiments/TestManager.h"
#include "game/experiments/TestRanking.h"

namespace game {

// The level is passed on unfiltered: at level 150 the CategoryLevelTest and FreeCoinsTest calls
// send nothing, as they stop after 100.
void ExperimentReports::ClassicLevelPassed(int level) {
  TestManager::Report_CategoryPlanLevelPass(level);
  CategoryLevelTest::Report_LevelPass(level);
  GuideTest::Report_LevelPass(level);
  FreeCoinsTest::Report_LevelPass(level);
}

void ExperimentReports::AlternateLevelPassed() {
  NewPassBoxTest::Report_LevelPassed();
  CategoryTest::Report_LevelPassed();
}

void ExperimentReports::VideoAsked(const std::string& src) {
  TestManager::Report_CategoryPlanAD(src);
  CategoryLevelTest::Report_VideoAds(src);
  GuideTest::Report_VideoAds(src);
  FreeCoinsTest::Report_VideoAds(src);
}

// These experiments are different ones from those in VideoAsked, so a video that is asked for and
// then shown is not counted twice by one experiment.
void ExperimentReports::VideoShown() {
  NewGameTest::Report_VideoAds();
  NewPassBoxTest::Report_VideoAds();
  CategoryTest::Report_VideoAds();
  TestRanking::Report_VideoAds();
}

void ExperimentReports::InterstitialShown(const std::string& src) {
  TestManager::Report_CategoryPlanAD(src);
  CategoryLevelTest::Report_FullAds(src);
  FreeCoinsTest::Report_FullAdsType(src);
  GuideTest::Report_FullAds(src);
  NewGameTest::Report_FullAds();
  NewPassBoxTest::Report_FullAds();
  CategoryTest::Report_FullAds();
}

}  // namespace game
