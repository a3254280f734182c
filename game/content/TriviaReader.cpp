/*
 * Keeps one table of question lists keyed by language and answers for the language in use. GetList
 * fills the table itself when it is still empty, then looks the language up.
 */
#include "game/content/TriviaReader.h"

#include "engine/core/Log.h"
#include "game/content/ContentPaths.h"
#include "game/content/ContentResource.h"
#include "game/state/GameCommon.h"

namespace game {

LoadResult TriviaReader::LoadList() {
  std::vector<std::string> paths;
  for (const std::string& language : GameCommon::languageList) paths.push_back(ContentPaths::NewGameplay(language));
  LoadResult result = LoadResult::Ok();
  std::vector<QuestionList> lists = ContentResource::LoadRecordsOfAll(paths, result);
  // List i belongs to language i because paths was filled in languageList order. Languages beyond
  // the lists that came back get no entry.
  for (size_t i = 0; i < lists.size(); ++i) Language_QuestionList[GameCommon::languageList[i]] = std::move(lists[i]);
  return result;
}

const QuestionList& TriviaReader::GetList() {
  static const QuestionList empty;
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
