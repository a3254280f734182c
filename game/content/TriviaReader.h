// The question lists of the alternate play, one per language, held in memory after boot.
#pragma once

#include <map>
#include <string>

#include "game/content/LoadResult.h"
#include "game/content/QuestionRecord.h"

namespace game {

class TriviaReader {
 public:
  /// Language → records in play order.
  static inline std::map<std::string, QuestionList> Language_QuestionList;

  /// Fills the table for every language of GameCommon::languageList; stops at the first failure.
  static LoadResult LoadList();
  /// The list of the current language, loading first when the table is empty; empty (logged) when
  /// the language has none.
  static const QuestionList& GetList();
};

}  // namespace game
