/*
 * Checks the loading of category lists, question banks and alternate question lists, and what
 * GameData does when the game starts. The fixture writes a small complete set of content into a
 * temporary assets folder in the enciphered form the loaders expect, so a test can remove or
 * damage a single resource. Loaded content sits in static tables, and the accessors pick from them
 * by the language stored in the preferences. The start-up tests instead put a GameData into a
 * scene and run frames, because its reports are delayed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Device.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/res/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/content/ContentPaths.h"
#include "game/content/GameData.h"
#include "game/content/TextJiami.h"
#include "game/content/TriviaReader.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/analytics/RecordingServices.h"
#include "support/TempFolder.h"

using game::ContentPaths;
using game::GameData;
using game::GameCommon;
using game::MPlayerPrefs;
using game::TriviaReader;

namespace {

// Made of whole seconds, so it survives being stored as text and read back in the DownloadDays
// check.
const engine::DateTime kNow = *engine::DateTime::FromParts(2024, 5, 6, 7, 8, 9);

// A packaged assets folder holding a small but complete content: two categories per question
// language, a list per language.
class GameDataTest : public ::testing::Test {
 protected:
  // The assets folder has to be set before the first Put, which resolves resource names inside it.
  void SetUp() override {
    dir_ = test_support::MakeTempFolder("quizzaro-gamedata");
    engine::Paths::SetAssetsDir(dir_);
    engine::Store::UseInMemory();
    engine::WallClock::Pin(kNow);
    Clear();
    // Only the first kQuestionLanguages entries of the language list have classic categories and
    // banks.
    for (size_t i = 0; i < GameCommon::kQuestionLanguages; ++i) {
      const std::string& language = GameCommon::languageList[i];
      const std::string list = "Animal  1\nHuman Body  4";
      // English has one list per experiment group. Human Body is level 4 in "Normal" and 2 in
      // "New", so a test can tell which one was loaded.
      if (language == "English") {
        Put(ContentPaths::CategoryList(language, "Normal"), list);
        Put(ContentPaths::CategoryList(language, "New"), "Animal  1\nHuman Body  2\n");
      } else {
        Put(ContentPaths::CategoryList(language, ""), list);
      }
      // Two records count. The line after the empty one has enough fields to be a record and would
      // make three if reading went on. The language inside the question shows whose bank was
      // served.
      Put(ContentPaths::CategoryBank(language, "Animal"),
          "a1\tNONE\t" + language + " animal?\tr\tw\tw\tw\na2\tNONE\tq\tr\tw\tw\tw\n\nignored\tx\ty\tz");
      Put(ContentPaths::CategoryBank(language, "Human Body"), "h1\tbody/heart\tq\tr\tw\tw\tw");
    }
    for (const std::string& language : GameCommon::languageList) {
      // Two records again, since the middle line has only two fields and is skipped.
      Put(ContentPaths::NewGameplay(language), "n1\t" + language + " first?\tr\tw\tw\tw\nshort\tline\n n2\tq\tr\tw\tw\tw");
    }
  }
  void TearDown() override {
    // The tables and the assets path are global, so both are put back before the folder is
    // deleted.
    Clear();
    engine::Paths::Reset();
    engine::Device::SetSystemLanguageOverride(std::nullopt);
    std::filesystem::remove_all(dir_);
  }

  // Without this, content loaded by an earlier test would still be served, and the test for
  // loading on demand would never meet an empty table.
  static void Clear() {
    GameData::Language_categoryList.clear();
    GameData::Language_CategoryLevel.clear();
    GameData::language_CategoryDic.clear();
    TriviaReader::Language_QuestionList.clear();
  }
  // Writes text the way packaged content is stored: enciphered and followed by the "#quizzaro"
  // ending.
  static void Put(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomically(*engine::Resources::Resolve(name), game::TextJiami::Encrypt(text) + "#quizzaro"));
  }
  // Skips the enciphering, so that a test can store content the loaders must refuse.
  static void PutRaw(const std::string& name, const std::string& content) {
    ASSERT_TRUE(engine::Files::WriteAtomically(*engine::Resources::Resolve(name), content));
  }
  // Loads a scene with a GameData and runs `frames` frames of 1/60 s.
  static void RunGameData(int frames) {
    engine::SceneManager::Register("Data", [](engine::Scene& s) { s.root().AddChild("GameData").AddComponent<GameData>(); });
    engine::SceneManager::LoadScene("Data");
    for (int i = 0; i < frames; ++i) engine::Engine::Tick(1.0f / 60);
  }

  std::filesystem::path dir_;
};

TEST_F(GameDataTest, LoadsTheListsAndBanksOfTheFiveLanguages) {
  // The lists are loaded before the banks, the same order LoadEverything keeps.
  ASSERT_TRUE(GameData::LoadCategoryList());
  ASSERT_TRUE(GameData::LoadCategoryDic());
  EXPECT_EQ(GameData::Language_categoryList.size(), 5u);
  EXPECT_EQ(GameData::CategoryList(), (std::vector<std::string>{"Animal", "Human Body"}));
  EXPECT_EQ(GameData::CategoryLevel().at("Human Body"), 4);
  EXPECT_EQ(GameData::GetQuestCount("Animal"), 2) << "reading stops at the empty line";
  EXPECT_EQ(GameData::GetQuestCount("Human Body"), 1);
  EXPECT_EQ(GameData::GetQuestCount("Unknown"), 0);
  EXPECT_EQ(GameData::categoryDic().at("Human Body")[0][1], "body/heart");

  // Switching the language needs no new loading, because the banks of all five languages are
  // already in memory.
  MPlayerPrefs::SetLanguage("German");
  EXPECT_EQ(GameData::categoryDic().at("Animal")[0][2], "German animal?");
  MPlayerPrefs::SetLanguage("Japanese");
  // A language without classic content gives an empty list and a count of 0 instead of failing.
  EXPECT_TRUE(GameData::CategoryList().empty()) << "no classic content in this language";
  EXPECT_EQ(GameData::GetQuestCount("Animal"), 0);
}

TEST_F(GameDataTest, EnglishListComesFromTheCategoryLevelGroup) {
  // Has to be stored before loading, since the group decides which English file is read.
  MPlayerPrefs::SetInt("TestCategoryPlayer", 1);  // the category-level experiment's group "New"
  ASSERT_TRUE(GameData::LoadCategoryList());
  EXPECT_EQ(GameData::CategoryLevel().at("Human Body"), 2);
  MPlayerPrefs::SetLanguage("Spanish");
  // Spanish has a single list, so the group makes no difference there and the level stays 4.
  EXPECT_EQ(GameData::CategoryLevel().at("Human Body"), 4);
}

TEST_F(GameDataTest, AlternateListsLoadForAllSeventeenLanguages) {
  ASSERT_TRUE(TriviaReader::LoadList());
  EXPECT_EQ(TriviaReader::Language_QuestionList.size(), 17u);
  MPlayerPrefs::SetLanguage("Vietnamese");
  const auto& list = TriviaReader::GetList();
  ASSERT_EQ(list.size(), 2u) << "the two-field line is skipped";
  EXPECT_EQ(list[0][1], "Vietnamese first?");
}

TEST_F(GameDataTest, GetListLoadsWhenTheTableIsEmpty) {
  // Nothing was loaded beforehand and SetUp emptied the table, so the two records can only come
  // from GetList loading by itself.
  EXPECT_EQ(TriviaReader::GetList().size(), 2u);
}

// Goes on only while the steps succeed, so the result still names the first resource that failed.
game::LoadResult LoadEverything() {
  game::LoadResult result = GameData::LoadCategoryList();
  if (result) result = GameData::LoadCategoryDic();
  if (result) result = TriviaReader::LoadList();
  return result;
}

TEST_F(GameDataTest, AMissingResourceIsNamed) {
  // The rest of the content is complete, so the failure can come from this resource alone.
  std::filesystem::remove(*engine::Resources::Resolve("French/category"));
  const auto result = LoadEverything();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.resourceName, "French/category");
  EXPECT_EQ(result.message, "missing");
}

TEST_F(GameDataTest, AResourceThatDoesNotDecipherIsNamed) {
  // One case for each stage of reading: the first content has characters outside the Base64
  // alphabet, the second gets past Base64 and fails at deciphering.
  const struct {
    const char* name;
    const char* content;
    const char* message;
  } cases[] = {
      {"German/CategoryDic/Human Body", "garbage!!#quizzaro", "not valid Base64"},
      {"NewGameplay/Thai", "AAAAAAAAAAAAAAAAAAAAAA==#quizzaro", "does not decipher"},
  };
  for (const auto& c : cases) {
    PutRaw(c.name, c.content);
    const auto result = LoadEverything();
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.resourceName, c.name);
    EXPECT_EQ(result.message, c.message);
    // Repairs the resource, so the next case meets only its own damage and the load after the loop
    // succeeds.
    Put(c.name, "x1\tq\tr\tw\tw\tw");
  }
  EXPECT_TRUE(LoadEverything());
}

TEST_F(GameDataTest, ABrokenCategoryListFailsWithItsReason) {
  // The file deciphers properly but names a category twice, so the reason comes from the list
  // parser and is passed on in the result.
  Put("Portuguese/category", "Animal  1\nAnimal  2");
  const auto result = GameData::LoadCategoryList();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.resourceName, "Portuguese/category");
  EXPECT_NE(result.message.find("named twice"), std::string::npos);
}

TEST_F(GameDataTest, SpriteNamesFollowTheCategoryAndLanguage) {
  EXPECT_EQ(GameData::GetCategoryIcon("Animal"), "categoryIcon/Animal");
  MPlayerPrefs::SetLanguage("Korean");
  EXPECT_EQ(GameData::GetMultiLanguageSprite("Timeup"), "Language/Korean/Timeup");
}

TEST_F(GameDataTest, FirstInstallWritesTheStartingKeys) {
  // A system language the game does not offer, here Swedish, becomes English. The starting coins
  // are 50 with NewGameTest set and 300 without it.
  const struct {
    const char* systemLanguage;
    bool newGameTest;
    const char* language;
    int coins;
  } cases[] = {{"Japanese", true, "Japanese", 50}, {"Swedish", true, "English", 50}, {"German", false, "German", 300}};
  for (const auto& c : cases) {
    // Every case is a new install: engine, store and recording start afresh, and the language is
    // set before GameData runs.
    engine::Engine::Reset();
    engine::Store::UseInMemory();
    engine::Device::SetSystemLanguageOverride(c.systemLanguage);
    RecordingServices services;
    auto count = [&](const char* event) {
      return std::count_if(services.events().begin(), services.events().end(),
                           [&](const RecordedEvent& e) { return e.name == event; });
    };
    // Must be stored before GameData starts, because the starting coins depend on it.
    if (c.newGameTest) MPlayerPrefs::SetInt("NewGameTest", 1);
    // Two frames are about 0.033 s, enough for the keys to be written but short of both report
    // delays.
    RunGameData(2);
    EXPECT_EQ(MPlayerPrefs::GetString("StartVersion"), settings::kAppVersion);
    EXPECT_EQ(MPlayerPrefs::GetString("Language"), c.language);
    EXPECT_EQ(MPlayerPrefs::GetString("InstallLanguage"), c.language);
    EXPECT_EQ(MPlayerPrefs::GetInt("Total Coin"), c.coins);
    EXPECT_EQ(MPlayerPrefs::GetInt("Energy"), 100);
    EXPECT_EQ(MPlayerPrefs::GetInt("Fame"), 0);
    EXPECT_TRUE(MPlayerPrefs::GetBool("Record_Switch"));
    EXPECT_EQ(GameCommon::ConvertToDateTime(MPlayerPrefs::GetString("DownloadDays")), kNow);
    EXPECT_EQ(count("Screen"), 0) << "the resolution report waits 0.05 s";
    EXPECT_EQ(count("NetworkConnect"), 0) << "the network check waits 0.1 s";
    // Twelve frames in all make 0.2 s, past both the 0.05 s and the 0.1 s delay, and each report
    // must have come exactly once.
    for (int i = 0; i < 10; ++i) engine::Engine::Tick(1.0f / 60);
    EXPECT_EQ(count("Screen"), 1);
    EXPECT_EQ(count("NetworkConnect"), 1);
  }
}

TEST_F(GameDataTest, LaterStartsKeepTheStoredState) {
  // A stored start version is what makes this a later start, so the coins stay at 7 and no
  // download date is written.
  MPlayerPrefs::SetString("StartVersion", "0.9");
  MPlayerPrefs::SetInt("Total Coin", 7);
  RecordingServices services;
  // Twenty frames are about 0.33 s, so a resolution report would have been sent by now if a later
  // start made one.
  RunGameData(20);
  EXPECT_EQ(MPlayerPrefs::GetString("StartVersion"), "0.9");
  EXPECT_EQ(MPlayerPrefs::GetInt("Total Coin"), 7);
  EXPECT_FALSE(MPlayerPrefs::HasKey("DownloadDays"));
  EXPECT_TRUE(std::none_of(services.events().begin(), services.events().end(),
                           [](const RecordedEvent& e) { return e.name == "Screen"; }));
  EXPECT_TRUE(engine::Time::neverSleep);
}

TEST_F(GameDataTest, ASecondInstanceRemovesItself) {
  RunGameData(2);
  GameData* first = GameData::single;
  ASSERT_NE(first, nullptr);
  // Joins while the first instance is live; after one frame its node must be gone and `single`
  // still point to the first.
  engine::SceneManager::PersistentScene().root().AddChild("Another").AddComponent<GameData>();
  engine::Engine::Tick(1.0f / 60);
  EXPECT_EQ(GameData::single, first);
  EXPECT_EQ(engine::SceneManager::FindNode("Another"), nullptr);
}

}  // namespace
