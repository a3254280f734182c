// The shipped catalogue as the build packs it: every listed expert loads and has its three sprites.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/res/Paths.h"
#include "engine/store/Store.h"
#include "game/experts/ExpertManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "tests/game/experts/ExpertFixture.h"

using game::ExpertManager;

namespace {

namespace fs = std::filesystem;

// The tables are global: cleared in TearDown, which runs after a failed ASSERT too.
class PackagedExpertsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ExpertFixture::ClearTables();
    engine::Paths::Reset();
    fs::remove_all(data);
  }
  // Made with each fixture object and deleted in TearDown.
  const fs::path data = test_support::MakeTempFolder("quizzaro-experts-packaged");
};

TEST_F(PackagedExpertsTest, EveryListedExpertLoadsWithItsSprites) {
  const fs::path assets = test_support::BuiltAssets();
  // The paths and the in-memory store are set before the first expert call, so that loading sees
  // the built assets and no levels stored by an earlier run.
  engine::Paths::SetAssetsDir(assets);
  engine::Paths::SetDataDir(data);
  engine::Store::UseInMemory();

  // The capture starts before the loading, so that it catches the messages of both calls.
  engine::LogCapture log;
  ExpertManager::InitExpertData();
  ExpertManager::ReadAllExpertData();
  EXPECT_FALSE(log.Contains("NOT EXIST")) << "a listed expert without its record";
  for (size_t i = 0; i < game::GameCommon::kQuestionLanguages; ++i) {
    const std::string& language = game::GameCommon::languageList[i];
    // The accessors without a language argument follow the stored language, so each pass switches
    // it first.
    game::MPlayerPrefs::SetLanguage(language);
    ASSERT_FALSE(ExpertManager::expertList().empty()) << language;
    // The map is keyed by name, so a name listed twice or one without a record would make it
    // smaller than the list.
    EXPECT_EQ(ExpertManager::ExpertList_name_expert().size(), ExpertManager::expertList().size()) << language;
    // With an empty quality GetExpertReward would return null whenever the draw hits it.
    for (int quality = 0; quality < game::Quality::kCount; ++quality) {
      EXPECT_FALSE(ExpertManager::ExpertList_quality_name()[static_cast<size_t>(quality)].empty())
          << language << " has no expert of quality " << quality << " to draw";
    }
    for (const auto& [name, expert] : ExpertManager::ExpertList_name_expert()) {
      EXPECT_EQ(expert.level, 0) << name << " starts locked";
      EXPECT_FALSE(ExpertManager::isFullLevel(expert)) << name << " could never be unlocked";
      for (const std::string& sprite : {ExpertManager::GetExpertIcon(name), ExpertManager::GetExpertIcon_Shadow(name),
                                        ExpertManager::GetExpertIcon_Outline(name)}) {
        // The getters give sprite names without folder or extension, so the path of the file is
        // put together here.
        EXPECT_TRUE(fs::exists(assets / "sprites" / (sprite + ".png"))) << sprite;
      }
    }
  }
}

}  // namespace
