// The lifetime statistics: every counter starts at 0 (and is then stored), keeps what is set, and
// the rates stay defined before anything was played.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "engine/store/Store.h"
#include "game/profile/RecordData.h"
#include "game/state/MPlayerPrefs.h"

using game::MPlayerPrefs;
using game::RecordData;

namespace {

// Each test gets its own fixture, and SetUp() puts the store in memory before the body runs. The
// expectations of 0 rely on no counter being left over from an earlier test.
class RecordDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Store::UseInMemory(); }
};

// Ties a storage key to its getter and setter, as plain function pointers, so that one test body
// serves every counter. The key is also looked up directly in MPlayerPrefs, so a getter and setter
// that agreed on a wrong key would still fail.
struct Counter {
  const char* key;
  int32_t (*get)();
  void (*set)(int32_t);
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const Counter& c, std::ostream* os) { *os << c.key; }

class RecordCounter : public RecordDataTest, public ::testing::WithParamInterface<Counter> {};

TEST_P(RecordCounter, StartsAtZeroStoredThenKeepsWhatIsSet) {
  const Counter& c = GetParam();
  // This read has to come before HasKey(), because reading is what stores the default.
  EXPECT_EQ(c.get(), 0);
  EXPECT_TRUE(MPlayerPrefs::HasKey(c.key)) << "the default is written on first read";
  c.set(41);
  EXPECT_EQ(MPlayerPrefs::GetInt(c.key), 41);
  // The usual way to count up: 41 is read, 42 is written and then read back.
  c.set(c.get() + 1);
  EXPECT_EQ(c.get(), 42);
}

// The keys double as test names, so they must be unique and made of letters, digits and
// underscores. GAME_PLAYED_QUEST is the one key that differs from its getter, QUEST_ANSWERED.
INSTANTIATE_TEST_SUITE_P(
    Keys, RecordCounter,
    ::testing::Values(Counter{"GAME_DURATIONS", RecordData::GAME_DURATIONS, RecordData::SetGameDurations},
                      Counter{"PLAYING_DAYS", RecordData::PLAYING_DAYS, RecordData::SetPlayingDays},
                      Counter{"GAME_PLAYED", RecordData::GAME_PLAYED, RecordData::SetGamePlayed},
                      Counter{"GAME_LEVELENTER", RecordData::GAME_LEVELENTER, RecordData::SetGameLevelEnter},
                      Counter{"GAME_PASSED", RecordData::GAME_PASSED, RecordData::SetGamePassed},
                      Counter{"GAME_PLAYED_QUEST", RecordData::QUEST_ANSWERED, RecordData::SetQuestionAnswered},
                      Counter{"QUESTION_CORRECTED", RecordData::QUESTION_CORRECTED, RecordData::SetQuestionCorrected},
                      Counter{"USE_EXCLUDE", RecordData::USE_EXCLUDE, RecordData::SetUseExcludeCount},
                      Counter{"USE_PASS", RecordData::USE_PASS, RecordData::SetUsePassCount},
                      Counter{"USE_HELP", RecordData::USE_HELP, RecordData::SetUseHelpCount}),
    [](const auto& test) { return std::string(test.param.key); });

TEST_F(RecordDataTest, PlayingDaysOfAnUpgradeStartAtTheSignInTotal) {
  // The total is put in before the first read, which copies 17 into PLAYING_DAYS. Raising the
  // total to 30 then changes nothing.
  MPlayerPrefs::SetInt("Total_signdays", 17);
  EXPECT_EQ(RecordData::PLAYING_DAYS(), 17);
  MPlayerPrefs::SetInt("Total_signdays", 30);
  EXPECT_EQ(RecordData::PLAYING_DAYS(), 17) << "counted on its own once stored";
}

TEST_F(RecordDataTest, RatesAreZeroBeforeAnythingWasPlayed) {
  EXPECT_EQ(RecordData::PASS_RATE(), 0.0f);
  EXPECT_EQ(RecordData::CORRECT_RATE(), 0.0f);
  EXPECT_EQ(RecordData::QUESTION_WRONG(), 0);
  // Numerators without denominators (counts from before the statistics): still no division by zero.
  RecordData::SetGamePassed(3);
  RecordData::SetQuestionCorrected(2);
  EXPECT_EQ(RecordData::PASS_RATE(), 0.0f);
  EXPECT_EQ(RecordData::CORRECT_RATE(), 0.0f);
}

// The pass rate is 2 / 8 = 0.25, over levels entered and not GAME_PLAYED, which stays unset here.
// The correct rate is 15 / 20 = 0.75, and the wrong answers are 20 - 15 = 5.
TEST_F(RecordDataTest, RatesAndWrongAnswersFollowTheCounters) {
  RecordData::SetGameLevelEnter(8);
  RecordData::SetGamePassed(2);
  RecordData::SetQuestionAnswered(20);
  RecordData::SetQuestionCorrected(15);
  EXPECT_FLOAT_EQ(RecordData::PASS_RATE(), 0.25f);
  EXPECT_FLOAT_EQ(RecordData::CORRECT_RATE(), 0.75f);
  EXPECT_EQ(RecordData::QUESTION_WRONG(), 5);
}

}  // namespace
