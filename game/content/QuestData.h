// The answer history of the alternate play: per language and question id, whether the last answer
// was right, and the three lists of answered questions the profile's browser shows.
#pragma once

#include <string>

#include "game/content/QuestionRecord.h"

namespace game {

class QuestData {
 public:
  /// Rebuilt by InitQuestResultList when a start screen with the answered-question browser opens; not
  /// updated while playing.
  static inline QuestionList AnsweredList;
  static inline QuestionList RightList;
  static inline QuestionList WrongList;

  /// "StartVersion" × 10, as GameCommon::installVersion ("3.2" → 32).
  static int startversion();

  /// "{0}_QuestResult_{1}" (language, id) := true.
  static void SetQuestAnswerRight(const std::string& questID);
  /// "{0}_QuestResult_{1}" := false.
  static void SetQuestAnserWrong(const std::string& questID);
  /// The stored result; true when never written. Installations from before 3.2 read only the
  /// legacy "QuestResult:" + id keys.
  static bool GetResult(const std::string& questID);

  /// Clears the three lists and fills them in reading order: the alternate-play list up to its
  /// stored index, then (question languages only) each unlocked category's bank up to its index.
  static void InitQuestResultList();

 private:
  static std::string ResultKey(const std::string& questID);
  static void Append(const QuestionRecord& record, bool logRight);
};

}  // namespace game
