/*
 * Boots the whole game from its boot scene against the built assets and an in-memory store, then
 * checks the scene it ends in, the keys it wrote and the progress it showed. SetUp prepares store,
 * clock, assets, language and scene registry; a test then adjusts the stored state, calls Boot and
 * runs frames until the boot scene is left or a time limit passes. Time comes from the fixed frame
 * steps and not from the real clock, so the expected seconds can be checked closely.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Device.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/boot/Loader.h"
#include "game/content/GameData.h"
#include "game/content/TriviaReader.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneNames.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Boots the game from the given stored state with steady 1/60 s frames under a pinned clock.
class BootTest : public ::testing::Test {
 protected:
  // Store, clock, language and assets have to be in place before Boot, since the boot reads them.
  // The existing-install test also calls this by hand for each of its cases.
  void SetUp() override {
    Store::UseInMemory();
    WallClock::Pin(*DateTime::FromParts(2026, 12, 23, 10, 0, 0));
    Paths::SetAssetsDir(test_support::BuiltAssets());
    Device::SetSystemLanguageOverride("Japanese");
    // These content tables are static and survive a scene change; emptied, they make each boot
    // load its content anew.
    game::GameData::Language_categoryList.clear();
    game::GameData::Language_CategoryLevel.clear();
    game::GameData::language_CategoryDic.clear();
    game::TriviaReader::Language_QuestionList.clear();
    SceneManager::ClearRegistry();
    game::RegisterGameScenes();
  }
  // The override is global too; nullopt gives the real system language back to later tests.
  void TearDown() override { Device::SetSystemLanguageOverride(std::nullopt); }

  /// Loads the boot scene; it goes live at the end of this first frame.
  void Boot() {
    SceneManager::LoadScene(game::scenes::kBoot);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Tick(1.0f / 60.0f);
  }
  /// Runs frames until the boot left its scene or `limit` seconds passed; returns the seconds taken.
  double RunUntilBootEnds(double limit = 10.0) {
    while (SceneManager::ActiveSceneName() == game::scenes::kBoot && Time::unscaledTime < limit) Frames(1);
    // This is the reading of the engine clock, which `limit` is compared with as well. A test that
    // wants a duration subtracts the reading it took at its start.
    return Time::unscaledTime;
  }
  // Gives "(none)" once the boot scene and its progress node are gone. std::stoi throws on that
  // text, so numeric checks belong to the time when the boot is still running.
  std::string Percent() {
    Node* n = SceneManager::FindNode("Canvas/Progress");
    return n ? n->GetComponent<Text>()->text : "(none)";
  }
  Store& store() { return Store::Current(); }
};

TEST_F(BootTest, FirstInstallWritesItsKeysAndOpensTheAlternateStartInTheSecondTheme) {
  Boot();
  RunUntilBootEnds();
  // Stops here with the loader's own message, rather than letting a load failure show up as a row
  // of wrong keys.
  ASSERT_TRUE(game::Loader::failure().empty()) << game::Loader::failure();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "NewStart2");
  EXPECT_EQ(store().GetInt("Total Coin"), 50);
  EXPECT_EQ(store().GetInt("Energy"), 100);
  EXPECT_EQ(store().GetInt("Fame"), 0);
  EXPECT_EQ(store().GetInt("NewGameTest"), 1);
  EXPECT_EQ(store().GetInt("ThemeType"), 1);
  EXPECT_EQ(store().GetString("Language"), "Japanese");
  EXPECT_EQ(store().GetString("InstallLanguage"), "Japanese");
  EXPECT_EQ(store().GetString("StartVersion"), settings::kAppVersion);
  // The exact text can be expected because SetUp pinned the wall clock to this moment.
  EXPECT_EQ(store().GetString("DownloadDays"), "2026/12/23 10:00:00");
  EXPECT_EQ(store().GetInt("Record_Switch"), 1);
  EXPECT_FALSE(game::TriviaReader::Language_QuestionList["Japanese"].empty());
}

TEST_F(BootTest, UnknownSystemLanguageInstallsEnglish) {
  Device::SetSystemLanguageOverride("Swahili");
  Boot();
  RunUntilBootEnds();
  EXPECT_EQ(store().GetString("Language"), "English");
}

// A stored start version marks an existing install, which is neither given first-install coins nor
// entered in the experiment. A missing theme behaves like theme 0 and opens Start, while theme 1
// opens Start2.
TEST_F(BootTest, AnInstallFromBeforeTheExperimentPlaysTheClassicScenes) {
  struct Case {
    int theme;  // -1: no stored theme
    const char* scene;
  };
  for (const Case c : {Case{-1, "Start"}, Case{0, "Start"}, Case{1, "Start2"}}) {
    // GoogleTest runs SetUp once per test, so each further case resets the engine and prepares the
    // fixture itself.
    Engine::Reset();
    SetUp();
    store().SetString("StartVersion", "0.9");
    if (c.theme >= 0) store().SetInt("ThemeType", c.theme);
    Boot();
    RunUntilBootEnds();
    EXPECT_EQ(SceneManager::ActiveSceneName(), c.scene) << "theme " << c.theme;
    EXPECT_FALSE(store().HasKey("NewGameTest"));
    EXPECT_EQ(store().GetInt("Total Coin"), 0) << "no first-install coins for an existing install";
  }
}

TEST_F(BootTest, PercentageFollowsTheDataLoaderSteps) {
  Boot();
  const double start = Time::unscaledTime;
  // Rounds to the nearest frame: 1.5 s gives 90 frames and 0.375 s gives 22.5, rounded to 23.
  auto framesFor = [](double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); };
  // The loader waits one frame and then advances 0.4 per second.
  Frames(1 + framesFor(1.5));
  // 1.5 s at 0.4 per second is 0.60. In the same way 1.875 s gives 0.75, and the full bar takes
  // 2.5 s.
  EXPECT_NEAR(std::stoi(Percent()), 60, 1);
  Frames(framesFor(1.875 - 1.5));
  EXPECT_NEAR(std::stoi(Percent()), 75, 1);
  const double ended = RunUntilBootEnds();
  EXPECT_NEAR(ended - start, 2.5, 0.1) << "a player below level 6 never waits for the app-open ad";
}

TEST_F(BootTest, ALevelSixPlayerWaitsAtNinetyNineForTheAppOpenAdAtMostFiveSeconds) {
  store().SetString("StartVersion", "0.9");
  store().SetInt("English_PlayingLevel", 6);
  Boot();
  // Four seconds is well past the 2.5 s the loading needs, so a boot still at 99 is waiting for
  // the ad.
  Frames(60 * 4);
  EXPECT_EQ(Percent(), "99");
  EXPECT_EQ(SceneManager::ActiveSceneName(), game::scenes::kBoot);
  const double ended = RunUntilBootEnds();
  // Compared with the clock itself, so the five seconds include the loading and do not come on top
  // of it.
  EXPECT_NEAR(ended, 5.0, 0.1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
}

TEST_F(BootTest, DamagedContentStopsOnAnErrorScreenNamingTheResource) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const fs::path damaged = fs::temp_directory_path() / ("quizzaro-damaged-" + std::to_string(::getpid()));
  fs::remove_all(damaged);
  fs::copy(test_support::BuiltAssets(), damaged, fs::copy_options::recursive);
  {
    // The block closes the stream, so the damaged text is on disk before the boot reads it. Korean
    // is damaged while the player's language is Japanese: a bad list stops the boot even in a
    // language that is not being played.
    std::ofstream f(damaged / "NewGameplay" / "Korean.txt", std::ios::trunc);
    f << "this is not enciphered content!!";
  }
  Paths::SetAssetsDir(damaged);
  LogCapture log;
  Boot();
  // The boot scene is never left here, so the loop ends at the 8 s limit, long after a good boot
  // would have finished.
  RunUntilBootEnds(8.0);
  EXPECT_EQ(SceneManager::ActiveSceneName(), game::scenes::kBoot) << "the boot cannot go on without content";
  EXPECT_NE(game::Loader::failure().find("NewGameplay/Korean"), std::string::npos) << game::Loader::failure();
  EXPECT_TRUE(SceneManager::FindNode("Canvas/Error")->activeInHierarchy());
  EXPECT_NE(SceneManager::FindNode("Canvas/Error/Message")->GetComponent<Text>()->text.find("NewGameplay/Korean"),
            std::string::npos);
  EXPECT_TRUE(log.Contains("NewGameplay/Korean"));
  fs::remove_all(damaged);
}

}  // namespace
