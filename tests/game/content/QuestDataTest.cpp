// The answer history: results per language and id, the legacy keys of old installations, and the
// three answered-question lists built from the alternate-play list and the unlocked categories.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/categories/CategoryUnlock.h"
#include "game/content/ContentLines.h"
#include "game/content/GameData.h"
#include "game/content/QuestData.h"
#include "game/content/TriviaReader.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

using game::GameCommon;
using game::GameData;
using game::MPlayerPrefs;
using game::QuestData;
using game::QuestionList;
using game::TriviaReader;

namespace {

/// The ids (field 1) of a list, in order.
std::vector<std::string> Ids(const QuestionList& list) {
  // The ids come back in list order with duplicates kept, so comparing them checks both the order
  // of a list and that nothing was added twice.
  std::vector<std::string> ids;
  for (const auto& record : list) ids.push_back(record.Text(0));
  return ids;
}

// An installation of version 3.2 playing English, with content in memory: an alternate-play list per
// language and two categories ("Animal" from level 1, "Sport" from level 5) per question language.
class QuestDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The in-memory store has to be in place before the first preference is written below, or the
    // test would write to whatever store was in use before it.
    engine::Store::UseInMemory();
    // The content maps and the answer lists are static and outlive a test, so they are emptied
    // before filling as well as in TearDown.
    Clear();
    // The start version decides which result keys are read: at 3.2 the language keys, at 3.1 the
    // legacy ones. Tests of old installations overwrite it.
    MPlayerPrefs::SetString("StartVersion", "3.2");
    MPlayerPrefs::SetLanguage("English");
    for (const std::string& language : GameCommon::languageList) {
      // Every language gets an alternate list. Its records hold the question in the second field,
      // while the category records below have a picture field there (NONE or a path) and the
      // question in the third.
      TriviaReader::Language_QuestionList[language] =
          game::ContentLines::ParseRecords("n1\tq1\tr\tw\tw\tw\nn2\tq2\tr\tw\tw\tw\nn3\tq3\tr\tw\tw\tw");
    }
    // Only the first kQuestionLanguages entries of languageList get categories. The others, such
    // as Italian and Arabic, keep just the alternate list, which the index-zero cases at the end
    // rely on.
    for (size_t i = 0; i < GameCommon::kQuestionLanguages; ++i) {
      const std::string& language = GameCommon::languageList[i];
      GameData::Language_categoryList[language] = {"Animal", "Sport"};
      GameData::Language_CategoryLevel[language] = {{"Animal", 1}, {"Sport", 5}};
      // a2 is the one record with a picture path instead of NONE, so the log check can recognise
      // it by that path.
      GameData::language_CategoryDic[language]["Animal"] =
          game::ContentLines::ParseRecords("a1\tNONE\tqa1\tr\tw\tw\tw\na2\tpic/a2\tqa2\tr\tw\tw\tw");
      GameData::language_CategoryDic[language]["Sport"] =
          game::ContentLines::ParseRecords("s1\tNONE\tqs1\tr\tw\tw\tw\ns2\tNONE\tqs2\tr\tw\tw\tw");
    }
  }
  void TearDown() override { Clear(); }

  static void Clear() {
    GameData::Language_categoryList.clear();
    GameData::Language_CategoryLevel.clear();
    GameData::language_CategoryDic.clear();
    TriviaReader::Language_QuestionList.clear();
    QuestData::AnsweredList.clear();
    QuestData::RightList.clear();
    QuestData::WrongList.clear();
  }
  // Sets the category's question index to its question count, so the whole category counts as
  // answered: with the two records of "Animal" the index becomes 2. Results are not touched, so
  // questions without a stored one read as right.
  static void ReadAll(const std::string& category) {
    GameCommon::SetQuestionIndex(category, GameData::GetQuestCount(category));
  }
};

TEST_F(QuestDataTest, NeverWrittenIdReadsRightInEveryVersion) {
  for (const char* version : {"3.1", "3.2", "4.0"}) {
    MPlayerPrefs::SetString("StartVersion", version);
    // A missing result counts as right under the legacy keys and the language keys alike, so a
    // question is wrong only after a wrong answer was stored.
    EXPECT_TRUE(QuestData::GetResult("never")) << version;
    EXPECT_FALSE(MPlayerPrefs::HasKey("English_QuestResult_never")) << "reading writes nothing";
  }
}

TEST_F(QuestDataTest, LastAnswerWins) {
  QuestData::SetQuestAnserWrong("q7");
  EXPECT_FALSE(QuestData::GetResult("q7"));
  EXPECT_EQ(MPlayerPrefs::GetInt("English_QuestResult_q7"), 0);
  QuestData::SetQuestAnswerRight("q7");
  EXPECT_TRUE(QuestData::GetResult("q7"));
  EXPECT_EQ(MPlayerPrefs::GetInt("English_QuestResult_q7"), 1);
}

TEST_F(QuestDataTest, OldInstallationReadsOnlyTheLegacyKeys) {
  // Reading and writing use different keys here: at 3.1 results are read from "QuestResult:" plus
  // the id, while new answers go to the language key. Answers given at 3.1 therefore show only
  // once the version reads 3.2.
  MPlayerPrefs::SetString("StartVersion", "3.1");
  // The version is compared as a number made of its digits: "3.1" gives 31 and "3.2" gives 32.
  EXPECT_EQ(QuestData::startversion(), 31);
  MPlayerPrefs::SetBool("QuestResult:old", false);
  QuestData::SetQuestAnswerRight("old");
  EXPECT_FALSE(QuestData::GetResult("old")) << "the legacy wrong stands";
  QuestData::SetQuestAnserWrong("new");
  EXPECT_TRUE(QuestData::GetResult("new")) << "no legacy key: right";
  EXPECT_FALSE(MPlayerPrefs::HasKey("QuestResult:new")) << "answers are never written under the legacy key";

  MPlayerPrefs::SetString("StartVersion", "3.2");
  EXPECT_EQ(QuestData::startversion(), 32);
  EXPECT_TRUE(QuestData::GetResult("old")) << "3.2 reads the language key only";
  // The wrong answer given at 3.1 was stored under the English key all along and comes into view
  // now.
  EXPECT_FALSE(QuestData::GetResult("new"));
}

TEST_F(QuestDataTest, LanguagesKeepTheirOwnResults) {
  QuestData::SetQuestAnserWrong("same");
  MPlayerPrefs::SetLanguage("German");
  QuestData::SetQuestAnswerRight("same");
  // The same id is wrong in English and right in German, because the language is part of the key.
  EXPECT_TRUE(QuestData::GetResult("same"));
  MPlayerPrefs::SetLanguage("English");
  EXPECT_FALSE(QuestData::GetResult("same"));
}

TEST_F(QuestDataTest, ListsFollowTheAlternateIndexThenTheUnlockedCategories) {
  // An index of 2 takes the first two of the three alternate records, n1 and n2.
  MPlayerPrefs::SetInt("English_NewIndex", 2);
  QuestData::SetQuestAnserWrong("n2");
  QuestData::SetQuestAnserWrong("n3");  // beyond the index: not listed
  ReadAll("Animal");
  ReadAll("Sport");  // locked at level 1: not listed
  QuestData::SetQuestAnserWrong("a1");
  // The capture has to exist before the lists are built, since the lines it counts are logged
  // during the build.
  engine::LogCapture log;
  QuestData::InitQuestResultList();
  EXPECT_EQ(Ids(QuestData::AnsweredList), (std::vector<std::string>{"n1", "n2", "a1", "a2"}));
  // n1 and a2 have no stored result and so count as right. Only a2 is logged, because n1 comes
  // from the alternate list.
  EXPECT_EQ(Ids(QuestData::RightList), (std::vector<std::string>{"n1", "a2"}));
  EXPECT_EQ(Ids(QuestData::WrongList), (std::vector<std::string>{"n2", "a1"}));
  EXPECT_EQ(log.Count("Right : "), 1u) << "only category questions log";
  EXPECT_TRUE(log.Contains("Right : pic/a2"));
}

TEST_F(QuestDataTest, CategoriesOpenByLevelOrEarlyUnlock) {
  // Sport is fully read but needs level 5, and Animal is open but has no question read, so the
  // lists stay empty.
  ReadAll("Sport");
  QuestData::InitQuestResultList();
  EXPECT_TRUE(QuestData::AnsweredList.empty());
  EXPECT_EQ(MPlayerPrefs::GetInt("ForceUnlock_Sport"), 0) << "the unlock flag is stored when read";

  MPlayerPrefs::SetBool(game::CategoryUnlock::ForceUnlockKey("Sport"), true);
  QuestData::InitQuestResultList();
  EXPECT_EQ(Ids(QuestData::AnsweredList), (std::vector<std::string>{"s1", "s2"}));

  // The flag is withdrawn before the level is raised, so that level 5 alone has to open Sport.
  MPlayerPrefs::SetBool(game::CategoryUnlock::ForceUnlockKey("Sport"), false);
  GameCommon::SetLevel(5);
  QuestData::InitQuestResultList();
  EXPECT_EQ(Ids(QuestData::AnsweredList), (std::vector<std::string>{"s1", "s2"})) << "rebuilt, not appended";
}

TEST_F(QuestDataTest, IndexPastTheEndListsTheWholeList) {
  // The index exceeds the three records, so the list is cut at its end instead of being read past
  // it.
  MPlayerPrefs::SetInt("English_NewIndex", 50);
  QuestData::InitQuestResultList();
  EXPECT_EQ(Ids(QuestData::AnsweredList), (std::vector<std::string>{"n1", "n2", "n3"}));
}

// The ids expected in a language whose alternate index was never set.
struct IndexZeroCase {
  const char* language;
  std::vector<std::string> answered;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const IndexZeroCase& c, std::ostream* os) { *os << c.language << " with " << c.answered.size() << " answered"; }

class QuestDataIndexZero : public QuestDataTest, public ::testing::WithParamInterface<IndexZeroCase> {};

TEST_P(QuestDataIndexZero, ListsHoldOnlyCategoryQuestions) {
  MPlayerPrefs::SetLanguage(GetParam().language);
  // Languages without categories have no entry in the map, so there is nothing to mark as read and
  // the expected list is empty.
  if (GameData::Language_categoryList.count(GetParam().language)) ReadAll("Animal");
  QuestData::InitQuestResultList();
  EXPECT_EQ(Ids(QuestData::AnsweredList), GetParam().answered);
  // The right and wrong lists together must account for the whole answered list: two questions for
  // English, none for Italian.
  EXPECT_EQ(QuestData::RightList.size() + QuestData::WrongList.size(), QuestData::AnsweredList.size());
}

INSTANTIATE_TEST_SUITE_P(Languages, QuestDataIndexZero,
                         ::testing::Values(IndexZeroCase{"English", {"a1", "a2"}},
                                           IndexZeroCase{"Portuguese", {"a1", "a2"}},
                                           IndexZeroCase{"Italian", {}}, IndexZeroCase{"Arabic", {}}),
                         [](const auto& test) { return std::string(test.param.language); });

}  // namespace
