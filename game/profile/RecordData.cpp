/*
 * Reads and writes the profile's counters in the preferences, one key per counter, and derives the
 * rates from them on demand. The setters store a total and do not add to it, so a caller that
 * counts an event reads the value, raises it and writes it back. Nothing is cached here, so a rate
 * reflects the counters stored at the time of the call.
 */
#include "game/profile/RecordData.h"

#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {
namespace {

// These strings name the values in the player's saved data; changing one makes its counter start
// again from the default.
constexpr const char* kGameDurations = "GAME_DURATIONS";
constexpr const char* kPlayingDays = "PLAYING_DAYS";
constexpr const char* kGamePlayed = "GAME_PLAYED";
constexpr const char* kGamePassed = "GAME_PASSED";
constexpr const char* kGameLevelEnter = "GAME_LEVELENTER";
// The key's wording differs from the accessor: QUEST_ANSWERED reads and SetQuestionAnswered writes
// this entry.
constexpr const char* kQuestAnswered = "GAME_PLAYED_QUEST";
constexpr const char* kQuestionCorrected = "QUESTION_CORRECTED";
constexpr const char* kUseExclude = "USE_EXCLUDE";
constexpr const char* kUsePass = "USE_PASS";
constexpr const char* kUseHelp = "USE_HELP";
/// The sign-in calendar's day total, counted before the statistics existed.
constexpr const char* kTotalSignDays = "Total_signdays";

/// A share that is 0, not a division by zero, while nothing was counted.
float Ratio(int32_t part, int32_t whole) {
  // The casts come before the division, since dividing the integers would cut 3 of 4 down to 0
  // instead of 0.75.
  return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace

int32_t RecordData::GAME_DURATIONS() { return ReadInt(kGameDurations, 0); }
void RecordData::SetGameDurations(int32_t minutes) { MPlayerPrefs::SetInt(kGameDurations, minutes); }

int32_t RecordData::PLAYING_DAYS() {
  // The sign-in total only serves as the starting value. ReadInt stores it when the day counter is
  // absent, so from then on the two counts run separately.
  const int32_t def = MPlayerPrefs::HasKey(kTotalSignDays) ? MPlayerPrefs::GetInt(kTotalSignDays) : 0;
  return ReadInt(kPlayingDays, def);
}
void RecordData::SetPlayingDays(int32_t days) { MPlayerPrefs::SetInt(kPlayingDays, days); }

int32_t RecordData::GAME_PLAYED() { return ReadInt(kGamePlayed, 0); }
void RecordData::SetGamePlayed(int32_t count) { MPlayerPrefs::SetInt(kGamePlayed, count); }

int32_t RecordData::GAME_PASSED() { return ReadInt(kGamePassed, 0); }
void RecordData::SetGamePassed(int32_t count) { MPlayerPrefs::SetInt(kGamePassed, count); }

int32_t RecordData::GAME_LEVELENTER() { return ReadInt(kGameLevelEnter, 0); }
void RecordData::SetGameLevelEnter(int32_t count) { MPlayerPrefs::SetInt(kGameLevelEnter, count); }

int32_t RecordData::QUEST_ANSWERED() { return ReadInt(kQuestAnswered, 0); }
void RecordData::SetQuestionAnswered(int32_t count) { MPlayerPrefs::SetInt(kQuestAnswered, count); }

int32_t RecordData::QUESTION_CORRECTED() { return ReadInt(kQuestionCorrected, 0); }
void RecordData::SetQuestionCorrected(int32_t count) { MPlayerPrefs::SetInt(kQuestionCorrected, count); }

int32_t RecordData::USE_EXCLUDE() { return ReadInt(kUseExclude, 0); }
void RecordData::SetUseExcludeCount(int32_t count) { MPlayerPrefs::SetInt(kUseExclude, count); }

int32_t RecordData::USE_PASS() { return ReadInt(kUsePass, 0); }
void RecordData::SetUsePassCount(int32_t count) { MPlayerPrefs::SetInt(kUsePass, count); }

int32_t RecordData::USE_HELP() { return ReadInt(kUseHelp, 0); }
void RecordData::SetUseHelpCount(int32_t count) { MPlayerPrefs::SetInt(kUseHelp, count); }

float RecordData::PASS_RATE() { return Ratio(GAME_PASSED(), GAME_LEVELENTER()); }

// Derived, not stored: 10 shown and 7 right give 3. A question that was shown but not answered
// counts as wrong too.
int32_t RecordData::QUESTION_WRONG() { return QUEST_ANSWERED() - QUESTION_CORRECTED(); }

float RecordData::CORRECT_RATE() { return Ratio(QUESTION_CORRECTED(), QUEST_ANSWERED()); }

}  // namespace game
