// A packaged expert catalogue in a temporary assets folder and an empty temporary data folder, with
// the catalogue tables, the store and the random source reset around each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/res/Files.h"
#include "engine/res/Paths.h"
#include "engine/res/Resources.h"
#include "engine/store/Store.h"
#include "game/content/ContentPaths.h"
#include "game/content/TextJiami.h"
#include "game/experts/Expert.h"
#include "game/experts/ExpertManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "support/TempFolder.h"

class ExpertFixture : public ::testing::Test {
 public:
  // Qualities 0, 1, 2 of every question language.
  static inline const std::vector<std::vector<std::string>> kCatalogue = {
      {"Ranger", "Baker"}, {"Doctor"}, {"Wizard"}};

  void SetUp() override {
    root_ = test_support::MakeTempFolder("quizzaro-experts");
    engine::Paths::SetAssetsDir(root_ / "assets");
    engine::Paths::SetDataDir(root_ / "data");
    engine::Store::UseInMemory();
    engine::Random::Seed(7);
    ClearTables();
    for (size_t i = 0; i < game::GameCommon::kQuestionLanguages; ++i) PackCatalogue(game::GameCommon::languageList[i]);
  }
  void TearDown() override {
    ClearTables();
    engine::Paths::Reset();
    std::filesystem::remove_all(root_);
  }

  static void ClearTables() {
    game::ExpertManager::Language_ExpertList_quality_name.clear();
    game::ExpertManager::Language_expertList.clear();
    game::ExpertManager::Language_ExpertList_name_expert.clear();
  }

  /// A packed resource, enciphered with the 9-character trailer of the packaging.
  static void Pack(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAtomically(*engine::Resources::Resolve(name),
                                               game::TextJiami::Encrypt(text) + "#quizzaro"));
  }

  /// A record whose first skill carries the language, so the languages' copies differ.
  static game::Expert Record(const std::string& language, const std::string& name, int quality) {
    return {name, 0, quality, {{language + "Skill", 0, 4}, {"Animal", 0, 3}}};
  }

  static void PackCatalogue(const std::string& language, bool guideFolder = false,
                            const std::vector<std::vector<std::string>>& catalogue = kCatalogue) {
    for (int quality = 0; quality < 3; ++quality) {
      std::string list;
      for (const std::string& name : catalogue[static_cast<size_t>(quality)]) {
        list += name + "\n";
        Pack(game::ContentPaths::ExpertRecord(language, name, guideFolder), Record(language, name, quality).ToJson());
      }
      Pack(game::ContentPaths::ExpertList(language, quality, guideFolder), list);
    }
  }

  /// Runs the start-up of the manager: the copy, then the reading of the card files.
  static void Load() {
    game::ExpertManager::InitExpertData();
    game::ExpertManager::ReadAllExpertData();
  }

  static std::filesystem::path CardFile(const std::string& language, const std::string& name) {
    return game::ExpertManager::GetSavepath(language) / name;
  }
  static game::Expert ReadCard(const std::string& language, const std::string& name) {
    const auto text = engine::Files::ReadText(CardFile(language, name));
    EXPECT_TRUE(text) << name;
    return text ? game::Expert::FromJson(*text).value_or(game::Expert{}) : game::Expert{};
  }
  static void WriteCard(const std::string& language, const game::Expert& expert) {
    ASSERT_TRUE(engine::Files::WriteAtomically(CardFile(language, expert.name), expert.ToJson()));
  }


 protected:
  std::filesystem::path root_;
};
