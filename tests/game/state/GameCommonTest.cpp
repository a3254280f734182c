/*
 * These tests check the player state that GameCommon keeps in MPlayerPrefs: defaults, counters,
 * per-language keys, clocks, login days and life regeneration. Each test starts with an in-memory
 * store and a wall clock pinned at kNow, so elapsed times are exact to the second. Values go in
 * through the accessors and are read back as raw keys, or the other way round, which fixes the key
 * names as well as the numbers. Regeneration and the `single` pointer need a live component, so
 * those tests load a scene, tick it and then look at the result.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <limits>
#include <string>

#include "BuildSettings.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/content/ContentLines.h"
#include "game/content/GameData.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/TolerantDate.h"

using engine::DateTime;
using game::GameCommon;
using game::MPlayerPrefs;

namespace {

// Ago counts back from this instant, and the login table replaces it with its own present for each
// row.
const DateTime kNow = *DateTime::FromParts(2024, 3, 4, 12, 0, 0);

class GameCommonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Store::UseInMemory();
    engine::WallClock::Pin(kNow);
    // The question banks are static and outlive a test, so they are cleared here and again in
    // TearDown. A bank left behind would raise the index limit in a later test.
    game::GameData::language_CategoryDic.clear();
  }
  void TearDown() override { game::GameData::language_CategoryDic.clear(); }

  // Loads a scene holding a GameCommon and runs its first frame (Awake, then Start and Update).
  static void SceneWithCommon() {
    engine::SceneManager::Register("Common", [](engine::Scene& scene) {
      scene.root().AddChild("GameCommon").AddComponent<GameCommon>();
    });
    engine::SceneManager::LoadScene("Common");
    // These ticks advance engine time by 1 ms each. Lives are measured against the pinned wall
    // clock, so the ticks add nothing to the elapsed seconds that the regeneration cases expect.
    engine::Engine::Tick(0.001f);
    engine::Engine::Tick(0.001f);
  }

  // Writes a past time as the text the store holds: Ago(900) is 11:45:00 on the pinned day.
  static std::string Ago(int seconds) { return game::TolerantDate::Write(kNow.AddSeconds(-seconds)); }
  static DateTime Stored(const char* key) { return GameCommon::ConvertToDateTime(MPlayerPrefs::GetString(key)); }
  // A bank of `count` questions for `category` in `language`.
  static void GiveBank(const std::string& language, const std::string& category, int count) {
    // One record per line with seven tab-separated fields. The content is filler, since these
    // tests depend only on how many records the bank has.
    std::string text;
    for (int i = 0; i < count; ++i) text += std::to_string(i) + "\tNONE\tq\ta\tb\tc\td\n";
    game::GameData::language_CategoryDic[language][category] = game::ContentLines::ParseRecords(text);
  }
};

TEST_F(GameCommonTest, ReadingAnAbsentKeyWritesItsDefault) {
  EXPECT_FALSE(MPlayerPrefs::HasKey("English_PlayingLevel"));
  EXPECT_EQ(GameCommon::level(), 1);
  EXPECT_EQ(MPlayerPrefs::GetInt("English_PlayingLevel"), 1);
  EXPECT_EQ(GameCommon::language(), "English");
  EXPECT_TRUE(MPlayerPrefs::HasKey("Language"));
  // The level is raised before bonus() is first read, because the default bonus is taken from the
  // level at that moment: level 8 gives 8 - 1 = 7.
  GameCommon::SetLevel(8);
  EXPECT_EQ(GameCommon::bonus(), 7) << "the bonus starts at the passed levels";
  EXPECT_EQ(GameCommon::relifeTimeSpan(), 900);
  EXPECT_EQ(GameCommon::maxrelife(), 1);
  // Results, the last category and the login counter read 0 or "" without being created.
  EXPECT_EQ(GameCommon::GetQuestionResult("Animal", 3), 0);
  EXPECT_EQ(GameCommon::theLastestCategory(), "");
  EXPECT_EQ(GameCommon::loginDay_Count(), 0);
  EXPECT_FALSE(MPlayerPrefs::HasKey("Animal-3"));
  EXPECT_FALSE(MPlayerPrefs::HasKey("TheLastestCategory"));
  EXPECT_FALSE(MPlayerPrefs::HasKey("LoginDay_Count"));
}

TEST_F(GameCommonTest, CountersAddToTheStoredValue) {
  GameCommon::SetCoin(50);
  GameCommon::AddCoin(-20);
  // Nothing is stored under "Energy" yet, so the addition starts from 0 and leaves 7.
  GameCommon::AddEnergy(7);
  GameCommon::SetFame(3);
  GameCommon::AddFame(4);
  GameCommon::AddTotalLevelPass(2);
  GameCommon::AddTotalAdsCount(5);
  EXPECT_EQ(MPlayerPrefs::GetInt("Total Coin"), 30);
  EXPECT_EQ(MPlayerPrefs::GetInt("Energy"), 7);
  EXPECT_EQ(MPlayerPrefs::GetInt("Fame"), 7);
  EXPECT_EQ(GameCommon::totalLevelPass(), 2);
  GameCommon::Reset_LevelPass_N_AdsCount();
  EXPECT_EQ(GameCommon::totalLevelPass(), 0);
  EXPECT_EQ(GameCommon::totalAdsCount(), 0);
}

TEST_F(GameCommonTest, CategoryPointSetsTheRankToATenth) {
  // Setting the points also sets the rank, with the units dropped: 37 / 10 gives 3.
  GameCommon::SetCategoryPoint("Music", 37);
  EXPECT_EQ(GameCommon::GetCategoryRank("Music"), 3);
  // Writing the raw key goes past SetCategoryPoint, so no rank exists and the getter has to derive
  // it from the points: 52 / 10 gives 5.
  MPlayerPrefs::SetInt("Art_Point", 52);
  EXPECT_EQ(GameCommon::GetCategoryRank("Art"), 5) << "an absent rank starts at point ÷ 10";
}

TEST_F(GameCommonTest, QuestionIndexOnlyGrowsAndStopsAtTheBankSize) {
  GiveBank("English", "Animal", 6);
  GiveBank("English", "Food", 4);
  MPlayerPrefs::SetInt("Animal_Index", 5);
  GameCommon::SetQuestionIndex("Animal", 5);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 5);
  // A lower index is ignored, so progress through the bank cannot be wound back from 5 to 3.
  GameCommon::SetQuestionIndex("Animal", 3);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 5);
  GameCommon::SetQuestionIndex("Animal", 6);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 6) << "the index may reach the bank size";
  // The bank holds 4 questions. An index of 5 is dropped and not clamped to 4, so the stored index
  // stays 0.
  GameCommon::SetQuestionIndex("Food", 5);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Food"), 0);
  GameCommon::SetQuestionIndex("Unknown", 1);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Unknown"), 0) << "a category without a bank has no room";
}

TEST_F(GameCommonTest, SwitchingTheLanguageSwitchesThePerLanguageKeys) {
  GiveBank("English", "Animal", 5);
  // Each language needs its own bank, because the index is limited by the bank of the current
  // language and would otherwise stay 0 in Spanish.
  GiveBank("Spanish", "Animal", 5);
  GameCommon::SetLevel(4);
  GameCommon::SetBonus(2);
  GameCommon::SetQuestionIndex_NewGameplay("", 9);
  GameCommon::SetQuestionIndex("Animal", 2);
  GameCommon::SetQuestionResult("Animal", 1, 2);
  GameCommon::SetCategoryPoint("Animal", 20);
  // English indexes and results use keys without a language prefix, while the Spanish ones below
  // begin with the language. The level differs: its key carries the prefix in English too, as
  // "English_PlayingLevel".
  EXPECT_EQ(MPlayerPrefs::GetInt("Animal_Index"), 2);
  EXPECT_EQ(MPlayerPrefs::GetInt("Animal-1"), 2);

  MPlayerPrefs::SetLanguage("Spanish");
  EXPECT_EQ(GameCommon::level(), 1);
  EXPECT_EQ(GameCommon::bonus(), 0);
  EXPECT_EQ(GameCommon::GetQuestionIndex_NewGameplay(), 0);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 0);
  EXPECT_EQ(GameCommon::GetQuestionResult("Animal", 1), 0);
  EXPECT_EQ(GameCommon::GetCategoryPoint("Animal"), 20) << "points are not per language";
  GameCommon::SetQuestionIndex("Animal", 3);
  GameCommon::SetQuestionResult("Animal", 1, 1);
  EXPECT_EQ(MPlayerPrefs::GetInt("Spanish_Animal_Index"), 3);
  EXPECT_EQ(MPlayerPrefs::GetInt("Spanish-Animal-1"), 1);

  // Going back must find the English values untouched by what was written in Spanish: index 2, not
  // 3.
  MPlayerPrefs::SetLanguage("English");
  EXPECT_EQ(GameCommon::level(), 4);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 2);
}

// The text is read as a decimal number and multiplied by ten, so "0.7" gives 7 and "10" gives 100.
// Text that is not a number as a whole, such as "1.2.3", gives 0, and so does "1e30", which is far
// beyond an int.
TEST_F(GameCommonTest, InstallVersionIsTheStartVersionTimesTen) {
  const struct {
    const char* version;
    int expected;
  } cases[] = {{"2.3", 23}, {"1.5", 15}, {"1.0", 10}, {"10", 100}, {"0.7", 7}, {"abc", 0}, {"1.2.3", 0}, {"", 0},
               {"1e30", 0}};
  for (const auto& c : cases) {
    MPlayerPrefs::SetString("StartVersion", c.version);
    EXPECT_EQ(GameCommon::installVersion(), c.expected) << c.version;
  }
  MPlayerPrefs::DeleteKey("StartVersion");
  EXPECT_EQ(GameCommon::installVersion(), 0);
}

TEST_F(GameCommonTest, NewPlayerUntilAnotherVersionWasInstalled) {
  EXPECT_TRUE(GameCommon::isNewPlayer());
  MPlayerPrefs::SetString("StartVersion", settings::kAppVersion);
  EXPECT_TRUE(GameCommon::isNewPlayer());
  // Adding a suffix gives a version that differs from the current one whatever the build's version
  // is.
  MPlayerPrefs::SetString("StartVersion", std::string(settings::kAppVersion) + ".0-older");
  EXPECT_FALSE(GameCommon::isNewPlayer());
}

TEST_F(GameCommonTest, ClocksCountFromAnHourAgoOnAFreshInstall) {
  GameCommon common;
  EXPECT_EQ(common.CountRelifeTime(), 3600);
  EXPECT_EQ(common.CountGiveUpTime(), 3600);
  EXPECT_EQ(common.relife(), 1) << "an hour is more than the 900 s period: one life to start with";
  engine::WallClock::Advance(10.0);
  // 3610 shows that the first read stored its starting time. A default worked out afresh on each
  // read would give 3600 again.
  EXPECT_EQ(common.CountRelifeTime(), 3610);
  common.ResetGiveUpTime();
  EXPECT_EQ(common.CountGiveUpTime(), 0);
  // The argument is the number of seconds already run, so the new start lies 250 s in the past.
  common.ResetRelifeTime(250);
  EXPECT_EQ(common.CountRelifeTime(), 250);
}

TEST_F(GameCommonTest, TheLiveInstanceIsSingleAndStartsTheLifeClock) {
  SceneWithCommon();
  ASSERT_NE(GameCommon::single, nullptr);
  EXPECT_FALSE(GameCommon::single->escape);
  EXPECT_TRUE(MPlayerPrefs::HasKey("RelifeTime"));
  // Loading the scene again replaces the first instance, whose departure must not leave `single`
  // null once the new one has set it.
  engine::SceneManager::LoadScene("Common");
  engine::Engine::Tick(0.001f);
  EXPECT_NE(GameCommon::single, nullptr) << "the next scene's instance takes over";
}

TEST_F(GameCommonTest, AnUnreadableClockCountsAsLongExpired) {
  GameCommon common;
  MPlayerPrefs::SetString("GiveUpTime", "not a date");
  // A failed parse yields the largest int and not 0, so a wait measured against it is over.
  EXPECT_EQ(common.CountGiveUpTime(), std::numeric_limits<int>::max());
}

TEST_F(GameCommonTest, LoginDayCountFollowsTheDayOfTheMonth) {
  const struct {
    const char* stored;  // nullptr: absent
    DateTime now;
    bool dayPass;
    // What the update adds to the count is the difference between the days of the month: 31
    // January to 1 February adds 1 - 31 = -30 and takes 5 to -25.
    int change;
  } cases[] = {
      {nullptr, kNow, true, 1},
      {"2024/01/31 22:00:00", *DateTime::FromParts(2024, 2, 1, 8), true, 1 - 31},
      {"2024/03/04 01:00:00", *DateTime::FromParts(2024, 3, 4, 23), false, 0},
      {"2024/03/03 23:59:59", *DateTime::FromParts(2024, 3, 4, 0), true, 1},
      // Only the day of the year counts: 4 March 2023 and 3 March 2024 (a leap year) are both day 63.
      {"2023/03/04 10:00:00", *DateTime::FromParts(2024, 3, 3, 10), false, 0},
      {"2023/03/04 10:00:00", *DateTime::FromParts(2024, 3, 5, 10), true, 1},
  };
  for (const auto& c : cases) {
    // SetUp runs once for the whole table, so each row needs a new store to lose the "LoginDay" of
    // the row before.
    engine::Store::UseInMemory();
    engine::WallClock::Pin(c.now);
    MPlayerPrefs::SetInt("LoginDay_Count", 5);
    if (c.stored) MPlayerPrefs::SetString("LoginDay", c.stored);
    // Asked before the update, which stores the present as "LoginDay" and so makes the day count
    // as already seen.
    EXPECT_EQ(GameCommon::isDayPass(), c.dayPass) << (c.stored ? c.stored : "absent");
    GameCommon::UpdateLoginDays();
    EXPECT_EQ(GameCommon::loginDay_Count(), 5 + c.change) << (c.stored ? c.stored : "absent");
    if (c.dayPass) {
      EXPECT_EQ(Stored("LoginDay"), c.now);
    }
  }
}

TEST_F(GameCommonTest, HistoryDaysAreWholeDaysSinceInstall) {
  // 259199 s is one second short of three days and counts as 2; 259200 s counts as 3.
  MPlayerPrefs::SetString("DownloadDays", Ago(3 * 86400 - 1));
  EXPECT_EQ(game::GameData::GetHistoryDays(), 2);
  MPlayerPrefs::SetString("DownloadDays", Ago(3 * 86400));
  EXPECT_EQ(game::GameData::GetHistoryDays(), 3);
}

// Life regeneration as the live instance runs it each frame.
struct RegenCase {
  const char* name;
  // `span` and `elapsed` are in seconds. A negative `elapsed` makes the test store an unreadable
  // time.
  int lives, max, span, elapsed;
  int expectedLives;
  int expectedRemainder;  // seconds between the new "RelifeTime" and now
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const RegenCase& c, std::ostream* os) { *os << c.name; }

class LifeRegeneration : public GameCommonTest, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(LifeRegeneration, AddsWholePeriodsAndCarriesTheRest) {
  const RegenCase& c = GetParam();
  MPlayerPrefs::SetInt("RelifeCount", c.lives);
  MPlayerPrefs::SetInt("MaxRelifeCount", c.max);
  MPlayerPrefs::SetInt("RelifeTimeSpan", c.span);
  MPlayerPrefs::SetString("RelifeTime", c.elapsed < 0 ? "garbage" : Ago(c.elapsed));
  // The keys must be in place before the scene loads, because its GameCommon settles the lives in
  // its first frames.
  SceneWithCommon();
  EXPECT_EQ(MPlayerPrefs::GetInt("RelifeCount"), c.expectedLives);
  EXPECT_EQ(kNow.SecondsSince(Stored("RelifeTime")), c.expectedRemainder);
}

// A life is due only when more than a whole period has passed, so 900 of 900 s adds none. 1900 s
// holds two periods: lives go from 1 to 3 and 1900 - 1800 = 100 s carry over. 2000 s also holds
// two, but only one life is missing, so the count stops at the maximum and the clock restarts at 0
// instead of carrying 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifeRegeneration,
    ::testing::Values(RegenCase{"FullLivesFollowTheClock", 1, 1, 900, 500, 1, 0},
                      RegenCase{"NothingDueYet", 0, 1, 900, 900, 0, 900},
                      RegenCase{"TwoPeriodsCappedAtTheMaximum", 0, 1, 900, 2000, 1, 0},
                      RegenCase{"OneOfTwoMissingLivesWithTheRestCarried", 0, 2, 900, 1000, 1, 100},
                      RegenCase{"TwoOfThreeMissing", 1, 3, 900, 1900, 3, 100},
                      RegenCase{"ZeroPeriodRefillsInsteadOfDividing", 0, 2, 0, 5, 2, 0},
                      RegenCase{"UnreadableTimeRefills", 0, 2, 900, -1, 2, 0}),
    [](const ::testing::TestParamInfo<RegenCase>& param) { return std::string(param.param.name); });

}  // namespace
