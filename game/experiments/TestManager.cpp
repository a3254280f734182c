/*
 * Decides who enters the category-plan, price and retry experiments, and stores and reports their
 * groups. Each Init method rules players out by stored keys and language, then draws. Once a key
 * is stored it blocks later draws, so the order in which the Init methods are called affects which
 * experiment a player lands in.
 */
#include "game/experiments/TestManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Random.h"
#include "engine/platform/Services.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentGroup.h"
#include "game/experiments/FreeCoinsTest.h"
#include "game/experiments/HintTest.h"
#include "game/experiments/UITest.h"
#include "game/state/GameCommon.h"
#include "game/state/LanguageList.h"

namespace game {
namespace {

// One player in five of those who may be entered.
bool DrawnForExperiment() { return engine::Random::Range(0, 10) < 2; }

bool IsEnglish() { return GameCommon::language() == LanguageList::English; }

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  // The four-iterator form also compares lengths, so "c" does not match "cn". The casts are needed
  // because tolower is undefined for negative char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

std::string TestManager::GetISOCountryCode() {
  const std::string code = engine::Services::Country().NetworkCountryIso();
  return code.empty() ? "unknown" : code;
}

bool TestManager::isTestArea(const std::string& code) {
  // Compares the raw code, not the "unknown" that GetISOCountryCode puts in place of an empty one.
  return EqualsIgnoringCase(engine::Services::Country().NetworkCountryIso(), code);
}

bool TestManager::isAnyTest() {
  // Comes first, so in these areas the answer is false even for a player who carries experiment
  // keys.
  if (isTestArea("cn") || isTestArea("io")) return false;
  if (hasCategoryPlanTest() || hasPriceTest() || hasRetryTest() || HintTest::hasTest() || FreeCoinsTest::hasTest()) {
    return true;
  }
  return UITest::hasTest();
}

bool TestManager::hasCategoryPlanTest() { return ExperimentGroup::Has(kCategoryPlanKey); }
int TestManager::categoryPlanTestId() { return ExperimentGroup::Id(kCategoryPlanKey); }

void TestManager::InitCategoryPlanTest() {
  // The two key checks still matter beside isAnyTest, which ignores stored keys in the test areas.
  // The draw stands last, so only eligible players use up a random number. A player who is not
  // drawn leaves no trace and may be drawn on a later call.
  if (hasPriceTest() || hasCategoryPlanTest() || isAnyTest() || !IsEnglish() || !DrawnForExperiment()) return;
  const int id = ExperimentGroup::Draw(kCategoryPlanKey, 2, std::string(kCategoryPlanKey) + " ");
  AnalyticsMsg::Report("LevelTest", "ID", std::to_string(id));
}

void TestManager::Report_CategoryPlanLevelPass(int level) {
  if (!hasCategoryPlanTest()) return;
  const std::string l = std::to_string(level);
  // Levels are bucketed by fifty, counting from 1: level 50 gives "group_0_50" and level 51 gives
  // "group_1_51".
  AnalyticsMsg::Report("LevelTest", "group_" + std::to_string((level - 1) / 50) + "_" + l, l);
}

void TestManager::Report_CategoryPlanAD(const std::string& src) {
  if (hasCategoryPlanTest()) AnalyticsMsg::Report("LevelTest", "AD", src);
}

bool TestManager::hasPriceTest() { return ExperimentGroup::Has(kPriceKey); }
int TestManager::priceTestId() { return ExperimentGroup::Id(kPriceKey); }

void TestManager::InitPriceTest() {
  if (hasPriceTest() || hasCategoryPlanTest() || isAnyTest() || !IsEnglish() || !DrawnForExperiment()) return;
  const int id = engine::Random::Range(0, 2);
  MPlayerPrefs::SetInt(kPriceKey, id);
  AnalyticsMsg::Report("PriceTest", "count", std::to_string(id));
}

bool TestManager::hasRetryTest() { return ExperimentGroup::Has(kRetryKey); }
int TestManager::retryTestId() { return ExperimentGroup::Id(kRetryKey); }

void TestManager::InitRetryTest() {
  // isAnyTest is not asked here, so the hint, free-coins and UI experiments do not keep a player
  // out.
  if (hasCategoryPlanTest() || hasPriceTest() || hasRetryTest() || !IsEnglish() || !DrawnForExperiment()) return;
  const int id = ExperimentGroup::Draw(kRetryKey, 3, kRetryKey);
  AnalyticsMsg::Report("TryAgain_Test", "ID", std::to_string(id));
}

}  // namespace game
