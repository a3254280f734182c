// The lifetime statistics of the profile: stored counters (each read writes its default when the key
// is absent) and the rates derived from them.
#pragma once

#include <cstdint>

namespace game {

class RecordData {
 public:
  /// Minutes played ("GAME_DURATIONS").
  static int32_t GAME_DURATIONS();
  static void SetGameDurations(int32_t minutes);
  /// Days the game was opened ("PLAYING_DAYS"); starts at the stored sign-in total when absent.
  static int32_t PLAYING_DAYS();
  static void SetPlayingDays(int32_t days);
  /// Times the alternate level screen was created ("GAME_PLAYED").
  static int32_t GAME_PLAYED();
  static void SetGamePlayed(int32_t count);
  /// Levels passed ("GAME_PASSED").
  static int32_t GAME_PASSED();
  static void SetGamePassed(int32_t count);
  /// Levels entered ("GAME_LEVELENTER").
  static int32_t GAME_LEVELENTER();
  static void SetGameLevelEnter(int32_t count);
  /// Questions shown ("GAME_PLAYED_QUEST").
  static int32_t QUEST_ANSWERED();
  static void SetQuestionAnswered(int32_t count);
  /// Questions answered right ("QUESTION_CORRECTED").
  static int32_t QUESTION_CORRECTED();
  static void SetQuestionCorrected(int32_t count);
  /// Boosters used: remove-two ("USE_EXCLUDE"), change-question ("USE_PASS"), reveal-answer ("USE_HELP").
  static int32_t USE_EXCLUDE();
  static void SetUseExcludeCount(int32_t count);
  static int32_t USE_PASS();
  static void SetUsePassCount(int32_t count);
  static int32_t USE_HELP();
  static void SetUseHelpCount(int32_t count);

  /// Levels passed ÷ levels entered; 0 before the first level.
  static float PASS_RATE();
  /// Questions shown − questions answered right.
  static int32_t QUESTION_WRONG();
  /// Right answers ÷ questions shown; 0 before the first question.
  static float CORRECT_RATE();
};

}  // namespace game
