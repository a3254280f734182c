/*
 * Checks how players are put into experiments, what their group is called and which analytics
 * events result. A stored id under an experiment's key, 0 included, marks the player as a member;
 * the Init calls write it, and the group names and reports are derived from it. Tests therefore
 * either store an id directly or seed the random generator and let Init draw. Events land in a
 * recording service and are compared as whole lists, so their order counts too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "game/experiments/CategoryLevelTest.h"
#include "game/experiments/CategoryTest.h"
#include "game/experiments/ExperimentReports.h"
#include "game/experiments/FreeCoinsTest.h"
#include "game/experiments/FullAdsTest.h"
#include "game/experiments/GuideTest.h"
#include "game/experiments/NewGameTest.h"
#include "game/experiments/NewPassBoxTest.h"
#include "game/experiments/TestManager.h"
#include "game/experiments/TestRanking.h"
#include "game/experiments/UITest.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/analytics/RecordingServices.h"

using game::MPlayerPrefs;
using game::TestManager;

namespace {

// Every test gets an empty store, which stands for a fresh installation, and its own recorder.
// English is set because some experiments admit only players of that language.
class ExperimentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Store::UseInMemory();
    MPlayerPrefs::SetLanguage("English");
  }
  RecordingServices services;
};

TEST_F(ExperimentsTest, FreshInstallIsInTheNewGameTestGroup) {
  // Without a stored id the player is in no experiment, yet GetType still gives a usable name.
  // InitTest then assigns id 1; no seed is set because the result is not left to chance.
  EXPECT_FALSE(game::NewGameTest::hasTest());
  EXPECT_EQ(game::NewGameTest::GetType(), "Default");
  game::NewGameTest::InitTest();
  EXPECT_TRUE(game::NewGameTest::hasTest());
  EXPECT_EQ(game::NewGameTest::id(), 1);
  EXPECT_EQ(game::NewGameTest::GetType(), "Test");
}

// The type is kept as a function so that it is called after the id is stored. A plain string would
// be worked out while the table is built, before there is any id.
struct GroupCase {
  const char* key;
  int id;
  std::function<std::string()> type;
  std::string expected;
};

TEST_F(ExperimentsTest, GroupNamesFollowTheStoredId) {
  const std::vector<GroupCase> cases = {
      {game::NewGameTest::kKey, 0, game::NewGameTest::GetType, "Default"},
      {game::NewGameTest::kKey, 2, game::NewGameTest::GetType, "Test"},
      {game::CategoryTest::kKey, 0, game::CategoryTest::GetType, "Default"},
      {game::CategoryTest::kKey, 1, game::CategoryTest::GetType, "Category"},
      {game::CategoryLevelTest::kKey, 0, game::CategoryLevelTest::GetType, "Normal"},
      {game::CategoryLevelTest::kKey, 1, game::CategoryLevelTest::GetType, "New"},
      {game::FreeCoinsTest::kKey, 0, game::FreeCoinsTest::GetType, "Constant"},
      {game::FreeCoinsTest::kKey, 3, game::FreeCoinsTest::GetType, "Change"},
      {game::NewPassBoxTest::kKey, 0, game::NewPassBoxTest::GetType, "Small"},
      {game::NewPassBoxTest::kKey, 1, game::NewPassBoxTest::GetType, "Big"},
      {game::GuideTest::kKey, 0, game::GuideTest::GetType, "ExactProps"},
      {game::GuideTest::kKey, 3, game::GuideTest::GetType, "ExactProps"},
      {game::FullAdsTest::kKey, 0, game::FullAdsTest::GetType, "60s"},
      {game::FullAdsTest::kKey, 1, game::FullAdsTest::GetType, "50s"},
      {game::FullAdsTest::kKey, 2, game::FullAdsTest::GetType, "70s"},
  };
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.id));
    // A new store per row, so that an id from an earlier row cannot influence the next one.
    engine::Store::UseInMemory();
    MPlayerPrefs::SetInt(c.key, c.id);
    EXPECT_EQ(c.type(), c.expected);
  }
}

TEST_F(ExperimentsTest, ReportsReachOnlyPlayersInTheExperiment) {
  game::ExperimentReports::InterstitialShown("levelpass");
  game::ExperimentReports::VideoShown();
  game::ExperimentReports::VideoAsked("icon");
  game::ExperimentReports::ClassicLevelPassed(5);
  game::ExperimentReports::AlternateLevelPassed();
  EXPECT_TRUE(services.events().empty());

  // Membership in two experiments gives two events for one call, free coins first. They use the
  // placement differently: free coins reports it as the value beside its group, while the category
  // event carries only the group.
  MPlayerPrefs::SetInt(game::CategoryTest::kKey, 1);
  MPlayerPrefs::SetInt(game::FreeCoinsTest::kKey, 1);
  game::ExperimentReports::InterstitialShown("failed");
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{{"TestStarCoinsFullAds", {{"Change", "failed"}}},
                                                           {"TestCategory_model2", {{"FullAds", "Category"}}}}));
}

TEST_F(ExperimentsTest, ReportsCarryTheGroup) {
  MPlayerPrefs::SetInt(game::GuideTest::kKey, 2);
  MPlayerPrefs::SetInt(game::CategoryLevelTest::kKey, 1);
  MPlayerPrefs::SetInt(game::NewGameTest::kKey, 1);
  // An id of 0 is still membership, so the ranking event is expected below.
  MPlayerPrefs::SetInt(game::TestRanking::kKey, 0);
  MPlayerPrefs::SetInt(TestManager::kCategoryPlanKey, 1);
  game::ExperimentReports::VideoAsked("shop1");
  game::ExperimentReports::VideoShown();
  // Level 101 is still reported by these experiments, unlike the free-coins report, which ends at
  // level 100.
  game::ExperimentReports::ClassicLevelPassed(101);
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{
                                   {"LevelTest", {{"AD", "shop1"}}},
                                   {"TestCategoryVideoAds", {{"V2.3_New", "shop1"}}},
                                   {"TestPropEffectVideoAds", {{"ExactProps", "shop1"}}},
                                   {"TestPropEffectVideoAds", {{"Type", "ExactProps"}}},
                                   {"TestRemoveCategoriesVideoAds", {{"Group", "Test"}}},
                                   {"TestRanking", {{"VideoAds", "Ranking"}}},
                                   {"LevelTest", {{"group_2_101", "101"}}},
                                   {"TestPropEffectLevelPassed", {{"ExactProps", "101"}}},
                               }));
}

TEST_F(ExperimentsTest, LevelPassReportsStopAfterLevelHundred) {
  // Id 0 is the "Constant" group. Level 100 is the last one reported, so the call with 101 must
  // leave no event.
  MPlayerPrefs::SetInt(game::FreeCoinsTest::kKey, 0);
  game::FreeCoinsTest::Report_LevelPass(100);
  game::FreeCoinsTest::Report_LevelPass(101);
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{{"TestStarCoinsLevelPassed", {{"Constant", "100"}}}}));
}

TEST_F(ExperimentsTest, RetentionCountsDaysUpToSevenThenSevenPlus) {
  MPlayerPrefs::SetInt(game::CategoryTest::kKey, 1);
  // The two day counts sit on either side of the limit: 7 is reported as "7", 8 as "7+".
  for (int days : {7, 8}) {
    MPlayerPrefs::SetInt("LoginDay_Count", days);
    game::CategoryTest::Report_Retention();
  }
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{{"TestCategory_model2", {{"Retention_Category", "7"}}},
                                                           {"TestCategory_model2", {{"Retention_Category", "7+"}}}}));
}

TEST_F(ExperimentsTest, CountryCodeAndTestArea) {
  // An empty country code becomes "unknown", which is no test area. The later checks show that
  // upper and lower case are treated alike and that the whole code must match: "c" is not enough
  // for "CN".
  services.recording->country = "";
  EXPECT_EQ(TestManager::GetISOCountryCode(), "unknown");
  EXPECT_FALSE(TestManager::isTestArea("cn"));
  services.recording->country = "CN";
  EXPECT_EQ(TestManager::GetISOCountryCode(), "CN");
  EXPECT_TRUE(TestManager::isTestArea("cn"));
  EXPECT_FALSE(TestManager::isTestArea("c"));
}

TEST_F(ExperimentsTest, AnyTestIsFalseInTheTestAreas) {
  // One stored experiment is enough for isAnyTest to be true in "de". In the test areas the same
  // id no longer counts, and with an empty store the result is false in "de" as well.
  MPlayerPrefs::SetInt(TestManager::kRetryKey, 1);
  services.recording->country = "de";
  EXPECT_TRUE(TestManager::isAnyTest());
  for (const char* area : {"cn", "IO"}) {
    services.recording->country = area;
    EXPECT_FALSE(TestManager::isAnyTest()) << area;
  }
  engine::Store::UseInMemory();
  services.recording->country = "de";
  EXPECT_FALSE(TestManager::isAnyTest());
}

// Draws until the one-in-five gate opens; the seed makes the run reproducible.
template <class Init>
void InitUntilEntered(Init init, const char* key) {
  // The limit of 200 attempts turns a gate that stays shut into a failed check in the caller and
  // not an endless loop. At one in five, missing every time has a chance of about 4 in 10 to the
  // power of 20.
  engine::Random::Seed(7);
  for (int attempt = 0; attempt < 200 && !MPlayerPrefs::HasKey(key); ++attempt) init();
}

TEST_F(ExperimentsTest, RetryEntersSomeEnglishPlayersAndReportsTheGroup) {
  InitUntilEntered(TestManager::InitRetryTest, TestManager::kRetryKey);
  ASSERT_TRUE(TestManager::hasRetryTest());
  const int id = TestManager::retryTestId();
  EXPECT_GE(id, 0);
  EXPECT_LT(id, 3);
  // Several draws may have failed before this one, yet there is a single event, so a failed draw
  // reports nothing.
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{{"TryAgain_Test", {{"ID", std::to_string(id)}}}}));
  // Emptied so that the check at the end sees only what the 50 further calls do. They must neither
  // draw a new id nor report again.
  services.events().clear();
  for (int i = 0; i < 50; ++i) TestManager::InitRetryTest();
  EXPECT_EQ(TestManager::retryTestId(), id);
  EXPECT_TRUE(services.events().empty());
}

// The setup is a function because it has to run after the loop has replaced the store; anything
// stored earlier would be lost.
struct GateCase {
  const char* what;
  std::function<void()> setup;
};

TEST_F(ExperimentsTest, CategoryPlanAndPriceAreNeverEnteredOutsideTheirGates) {
  const std::vector<GateCase> gates = {
      {"Spanish", [] { MPlayerPrefs::SetLanguage("Spanish"); }},
      {"in the price experiment", [] { MPlayerPrefs::SetInt(TestManager::kPriceKey, 0); }},
      {"in the retry experiment", [] { MPlayerPrefs::SetInt(TestManager::kRetryKey, 0); }},
      {"in the free-coins experiment", [] { MPlayerPrefs::SetInt(game::FreeCoinsTest::kKey, 0); }},
  };
  for (const GateCase& g : gates) {
    SCOPED_TRACE(g.what);
    engine::Store::UseInMemory();
    MPlayerPrefs::SetLanguage("English");
    g.setup();
    engine::Random::Seed(7);
    // A single call would often stay out by chance alone. After 200 calls a missing id shows that
    // the gate is closed, and an id of 0 in another experiment is enough to close it.
    for (int i = 0; i < 200; ++i) TestManager::InitCategoryPlanTest();
    EXPECT_FALSE(TestManager::hasCategoryPlanTest());
  }
  engine::Store::UseInMemory();
  MPlayerPrefs::SetLanguage("English");
  InitUntilEntered(TestManager::InitPriceTest, TestManager::kPriceKey);
  EXPECT_TRUE(TestManager::hasPriceTest());
  EXPECT_EQ(services.events().back().name, "PriceTest");
}

TEST_F(ExperimentsTest, GuideAndBigBoxDrawOnceAndReport) {
  // These two enter on the first call, with no one-in-five gate, so only the group is drawn. The
  // second pair of calls must keep the ids and add no events.
  engine::Random::Seed(3);
  game::GuideTest::InitTest();
  game::NewPassBoxTest::InitTest();
  const int guide = game::GuideTest::id();
  const int box = game::NewPassBoxTest::id();
  game::GuideTest::InitTest();
  game::NewPassBoxTest::InitTest();
  EXPECT_EQ(game::GuideTest::id(), guide);
  EXPECT_EQ(game::NewPassBoxTest::id(), box);
  // The box group depends on the draw, so the expected value is taken from GetType. The guide has
  // the same name for every id and can be written out.
  EXPECT_EQ(services.events(), (std::vector<RecordedEvent>{{"TestPropEffectPlayer", {{"Type", "ExactProps"}}},
                                                           {"TestBigBox", {{"Group", game::NewPassBoxTest::GetType()}}}}));
}

TEST_F(ExperimentsTest, SwitchedOffExperimentsKeepTheirFixedForm) {
  // Ids are stored on purpose to show that they have no effect here: UITest still gives id 0 and
  // "Control", GetLevel stays at 3, and isAnyTest does not count them.
  MPlayerPrefs::SetInt(game::UITest::kKey, 1);
  MPlayerPrefs::SetInt(game::FullAdsTest::kKey, 2);
  EXPECT_FALSE(game::UITest::hasTest());
  EXPECT_EQ(game::UITest::id(), 0);
  EXPECT_EQ(game::UITest::GetType(), "Control");
  EXPECT_FALSE(game::FullAdsTest::hasTest());
  EXPECT_EQ(game::FullAdsTest::GetLevel(), 3);
  EXPECT_FALSE(TestManager::isAnyTest());
}

}  // namespace
