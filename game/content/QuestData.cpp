/*
 * Stores whether each question was answered right, under a key of language and question id, and
 * rebuilds the lists of answered questions from it. The lists come from the reading positions:
 * records before a stored index count as answered, and the stored result only sorts them into
 * right or wrong.
 */
#include "game/content/QuestData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/categories/CategoryUnlock.h"
#include "game/content/GameData.h"
#include "game/content/TriviaReader.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

/// Versions up to 3.1 stored results without the language.
constexpr int kLastLegacyVersion = 31;

/// The first `count` records of `list`, never more than it holds.
size_t Answered(const QuestionList& list, int count) {
  // The negative case is cut off before the cast, which would turn -1 into a huge size. A count of
  // 12 for 10 records gives 10.
  return std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
}

}  // namespace

int QuestData::startversion() { return GameCommon::installVersion(); }

std::string QuestData::ResultKey(const std::string& questID) {
  return GameCommon::language() + "_QuestResult_" + questID;
}

void QuestData::SetQuestAnswerRight(const std::string& questID) { MPlayerPrefs::SetBool(ResultKey(questID), true); }

void QuestData::SetQuestAnserWrong(const std::string& questID) { MPlayerPrefs::SetBool(ResultKey(questID), false); }

bool QuestData::GetResult(const std::string& questID) {
  const std::string key = startversion() <= kLastLegacyVersion ? "QuestResult:" + questID : ResultKey(questID);
  return !MPlayerPrefs::HasKey(key) || MPlayerPrefs::GetBool(key);
}

// Field 0 is the id the result is stored under. Each record lands in AnsweredList and in exactly
// one of the other two.
void QuestData::Append(const QuestionRecord& record, bool logRight) {
  if (GetResult(record.Text(0))) {
    if (logRight) engine::Log::Debug("Right : " + record.Text(1));
    RightList.push_back(record);
  } else {
    WrongList.push_back(record);
  }
  AnsweredList.push_back(record);
}

void QuestData::InitQuestResultList() {
  AnsweredList.clear();
  RightList.clear();
  WrongList.clear();

  const QuestionList& list = TriviaReader::GetList();
  const size_t read = Answered(list, GameCommon::GetQuestionIndex_NewGameplay());
  for (size_t i = 0; i < read; ++i) Append(list[i], false);

  // Leaves before the category lookups, which log an error when the language has no tables.
  if (!GameCommon::isQuestionLanguage()) return;
  const auto& banks = GameData::categoryDic();
  // Walks the name list, since the bank map would give the categories in sorted order.
  for (const std::string& category : GameData::CategoryList()) {
    if (!CategoryUnlock::isUnlock(category)) continue;
    const auto bank = banks.find(category);
    if (bank == banks.end()) continue;
    const size_t count = Answered(bank->second, GameCommon::GetQuestionIndex(category));
    for (size_t i = 0; i < count; ++i) Append(bank->second[i], true);
  }
}

}  // namespace game
