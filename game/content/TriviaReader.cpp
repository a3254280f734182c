/*
 * Keeps each language's alternate-play questions in one static table, filled by LoadList and read
 * by GetList for the current language.
 */
#include "game/content/TriviaReader.h"

#include "engine/core/Log.h"
#include "game/content/ContentLines.h"
#include "game/content/ContentPaths.h"
#include "game/content/ContentResource.h"
#include "game/state/GameCommon.h"

namespace game {

LoadResult TriviaReader::LoadList() {
  for (const std::string& language : GameCommon::languageList) {
    LoadResult result;
    auto text = ContentResource::Load(ContentPaths::NewGameplay(language), result);
    if (!text) return result;
    Language_QuestionList[language] = ContentLines::ParseRecords(std::move(*text));
  }
  return LoadResult::Ok();
}

const QuestionList& TriviaReader::GetList() {
  static const QuestionList empty;
  // Covers a call made before the table is filled. The lookup below still decides the outcome,
  // since loading may stop before it reaches the current language.
  if (Language_QuestionList.empty()) LoadList();
  const std::string language = GameCommon::language();
  const auto it = Language_QuestionList.find(language);
  if (it == Language_QuestionList.end()) {
    engine::Log::Error("TriviaReader: no question list for " + language);
    return empty;
  }
  return it->second;
}

}  // namespace game
