/*
 * Checks how the game's texts are read from JSON files in a folder per language and looked up by
 * key, in the merged table or in one named file. The fixture writes a private folder and points
 * the asset path at it; each test then stores a "Language" preference and calls ReadJsonFiles,
 * which fills static tables that lookups read. So the preference has to be set before the read.
 * The last test follows a text into a label in a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/experiments/TestObj_FailText.h"
#include "game/i18n/LanguageService.h"
#include "game/state/MPlayerPrefs.h"

namespace fs = std::filesystem;
using game::LanguageService;

namespace {

// A private assets folder with two text files for German and none for Thai.
class LanguageServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Store::UseInMemory();
    // The process id keeps two test programs running at the same time out of each other's folder.
    root = fs::temp_directory_path() / ("quizzaro-l10n-" + std::to_string(::getpid()));
    // A folder left behind under the same process id could add files to the listing.
    fs::remove_all(root);
    Write("Localization/German/a_common.json", R"({"Yes": "Ja", "giveup_text1": "Aufgeben", "giveup_text2": "Weiter ohne Leben?"})");
    // "Yes" repeats a key of a_common.json with another text, so the result shows which file won.
    Write("Localization/German/b_more.json", R"({"Yes": "Jawohl", "Free": "Gratis"})");
    Write("Localization/German/notes.txt", "ignored");
    engine::Paths::SetAssetsDir(root);
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root / rel).parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // service reads it.
    std::ofstream(root / rel) << text;
  }
  fs::path root;
};

TEST_F(LanguageServiceTest, MergesFilesInNameOrderAndTheFirstDefinitionWins) {
  game::MPlayerPrefs::SetString("Language", "German");
  engine::LogCapture log;
  LanguageService::ReadJsonFiles();
  EXPECT_EQ(LanguageService::Files, (std::vector<std::string>{"a_common", "b_more"}));
  EXPECT_EQ(LanguageService::GetStringByKey("Yes"), "Ja");
  EXPECT_EQ(LanguageService::GetFromFile("b_more", "Yes"), "Jawohl");
  EXPECT_TRUE(log.Contains("Duplicate string : Yes"));
  EXPECT_EQ(LanguageService::GetStringByKey("home_level", "LEVEL {0}"), "LEVEL {0}");
  EXPECT_TRUE(log.Contains("Localization Key Not Found German : home_level "));
  EXPECT_EQ(LanguageService::GetFromFile("missing", "Yes", "d"), "d");
  EXPECT_TRUE(log.Contains("Localization File Not Found : missing"));
  // "Free" exists in b_more only: a lookup in a named file does not fall back to the merged table.
  EXPECT_EQ(LanguageService::GetFromFile("a_common", "Free", "d"), "d");
}

TEST_F(LanguageServiceTest, ALanguageWithoutFilesLeavesTheStoreEmpty) {
  game::MPlayerPrefs::SetString("Language", "German");
  // German is loaded first so that there are strings for the Thai read to drop.
  LanguageService::ReadJsonFiles();
  game::MPlayerPrefs::SetString("Language", "Thai");
  engine::LogCapture log;
  LanguageService::ReadJsonFiles();
  EXPECT_TRUE(log.Contains("Localization Files Not Found : Thai"));
  EXPECT_TRUE(LanguageService::Strings.empty());
  EXPECT_EQ(LanguageService::GetStringByKey("Yes"), "");
}

TEST_F(LanguageServiceTest, FailTextTakesTheFormOfTheUiGroup) {
  game::MPlayerPrefs::SetString("Language", "German");
  LanguageService::ReadJsonFiles();
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Fail", [](engine::Scene& s) {
    engine::Node& n = s.root().AddChild("GiveUp");
    n.AddComponent<engine::Text>().text = "editor text";
    n.AddComponent<game::TestObj_FailText>();
  });
  engine::SceneManager::LoadScene("Fail");
  engine::Engine::Tick(1.0f / 60);
  engine::Engine::Tick(1.0f / 60);
  // The UI experiment is switched off in this version: every player sees the control form.
  EXPECT_EQ(engine::SceneManager::FindNode("GiveUp")->GetComponent<engine::Text>()->text, "Aufgeben");
}

}  // namespace
