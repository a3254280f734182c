// The start screens: theme of new and old players, the theme panel's reload, the once-per-day
// bookkeeping, and where the play button leads in each play, group and purse.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/daily/DailyDays.h"
#include "game/experiments/NewGameTest.h"
#include "game/i18n/LanguageService.h"
#include "game/profile/RecordData.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelManager.h"
#include "game/shell/StartGame.h"
#include "game/shell/StartNotice.h"
#include "game/shell/ThemePanel.h"
#include "game/shell/UITheme.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/shell/PanelTestScene.h"
#include "support/ShopPages.h"
#include "support/VirtualTime.h"

using namespace engine;
using game::MPlayerPrefs;

namespace {

using test_support::Frames;
using test_support::RunFor;
/// Long enough for the intro to have popped the play button in.
constexpr double kIntroTime = 4.0;

// The parts must form a real date: FromParts gives an optional, and it is dereferenced here
// without a check.
DateTime At(int year, int month, int day, int hour, int minute) {
  return *DateTime::FromParts(year, month, day, hour, minute, 0);
}

// The boot scene carries the switcher and the audio manager; the four start screens are the real ones
// and the level screens are bare scenes that only carry their name.
class StartScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::UseInMemory();
    Input::Reset();
    Audio::Begin(AudioOutput::Silent, test_support::BuiltAssets());
    Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(clips));
    WallClock::Pin(At(2024, 3, 10, 12, 0));
    // English has classic banks, the other languages none, as in the shipped content.
    game::GameData::Language_categoryList = {{"English", {"Animal", "Food", "Sport"}}};
    // Signed in today, so the start screens open without the daily reward in front.
    MPlayerPrefs::SetString(game::DailyDays::kDate, "2024/03/10 11:00:00");
    SceneManager::ClearRegistry();
    game::RegisterGameScenes();
    panel_test::RegisterBootStandIn();
    for (const char* name : {"Game", "Game2", "NewGame", "NewGame2"}) {
      SceneManager::Register(name, [](Scene& s) { s.root().AddChild("GameCommon").AddComponent<game::GameCommon>(); });
    }
    subs.push_back(game::CutAnim::onEndAnimStart.Subscribe([this](const std::string&) {
      closingArt = game::CutAnim::single->pics[0]->sprite;
    }));
  }
  void TearDown() override {
    Input::Reset();
    Audio::End();
  }

  /// Boots into `first` as the boot scene does and lets its intro run.
  void Boot(const std::string& first) {
    SceneManager::LoadScene("Loading");
    Frames(1);
    SceneManager::LoadScene(first);
    RunFor(kIntroTime);
    ASSERT_EQ(SceneManager::ActiveSceneName(), first);
  }
  /// Taps the node at `path` of the active scene.
  static void Tap(const std::string& path) {
    Node* node = SceneManager::FindNode(path);
    ASSERT_NE(node, nullptr) << path;
    Input::Tap(node->WorldBounds().Center());
    Frames(1);
  }
  static bool PanelOpen() { return game::PanelManager::single && game::PanelManager::single->activePanel.Get(); }

  // Shared with the audio backend, which appends each clip's file name without folder or
  // extension, so a test can clear and read the list while the backend keeps writing to it.
  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
  std::vector<Subscription> subs;
  /// The first transition piece's picture when the most recent closing began.
  std::string closingArt;
};

// --- Theme id -------------------------------------------------------------------------------------

struct ThemeDefaultCase {
  const char* name;
  // Runs in the test body, after SetUp has emptied the store, so what it writes is all that the
  // first read finds.
  std::function<void()> prepare;
  int expected;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const ThemeDefaultCase& c, std::ostream* os) { *os << c.name; }

class ThemeDefault : public ::testing::TestWithParam<ThemeDefaultCase> {
 protected:
  void SetUp() override { Store::UseInMemory(); }
};

TEST_P(ThemeDefault, IsWrittenOnFirstReadAndKept) {
  GetParam().prepare();
  EXPECT_EQ(game::UITheme::themeID(), GetParam().expected);
  ASSERT_TRUE(MPlayerPrefs::HasKey("ThemeType"));
  // Stored: a later upgrade that changes who counts as new keeps the theme.
  MPlayerPrefs::SetString(game::GameCommon::kStartVersion, "0.1");
  EXPECT_EQ(game::UITheme::themeID(), GetParam().expected);
}

// ChosenBefore has no start version, so the player would count as new and get 1. The expected 0
// shows that a stored choice wins over the default.
INSTANTIATE_TEST_SUITE_P(
    Players, ThemeDefault,
    ::testing::Values(ThemeDefaultCase{"BrandNewInstall", [] {}, 1},
                      ThemeDefaultCase{"UpgradedFromOlderVersion",
                                       [] { MPlayerPrefs::SetString(game::GameCommon::kStartVersion, "0.1"); }, 0},
                      ThemeDefaultCase{"ChosenBefore", [] { MPlayerPrefs::SetInt("ThemeType", 0); }, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// --- Theme panel ----------------------------------------------------------------------------------

struct ThemeSwitchCase {
  const char* from;
  int fromTheme;
  int newGameGroup;  // -1: not in the alternate-play experiment
  const char* to;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const ThemeSwitchCase& c, std::ostream* os) { *os << c.from << " (theme " << c.fromTheme << ", group " << c.newGameGroup << ") to " << c.to; }

class ThemeSwitch : public StartScreenTest, public ::testing::WithParamInterface<ThemeSwitchCase> {};

// Follows one switch from the button to the new screen: the dot goes out when the panel opens, a
// tap on a theme only moves the choice and its mark, and Ok stores the choice and starts the
// transition.
TEST_P(ThemeSwitch, OkReloadsTheOtherThemesStartScreenBehindItsArt) {
  const ThemeSwitchCase& c = GetParam();
  MPlayerPrefs::SetInt("ThemeType", c.fromTheme);
  if (c.newGameGroup >= 0) MPlayerPrefs::SetInt(game::NewGameTest::kKey, c.newGameGroup);
  Boot(c.from);
  EXPECT_TRUE(SceneManager::FindNode("Canvas/ThemeBtn/NewDot")->activeSelf());

  // Opening is animated, so 0.4 s pass before the panel's nodes are checked and tapped.
  Tap("Canvas/ThemeBtn");
  RunFor(0.4);
  ASSERT_EQ(game::PanelManager::single->activePanel.Get(), game::PanelCatalogue::Find(game::PanelId::themePanel));
  EXPECT_EQ(game::ThemePanel::single->chosethemeID, c.fromTheme);
  EXPECT_FALSE(SceneManager::FindNode("Canvas/ThemeBtn/NewDot")->activeSelf());
  EXPECT_TRUE(game::ThemePanel::HasShowTheme());

  // The ids are 0 and 1, so 1 - id gives the other one.
  const int other = 1 - c.fromTheme;
  Tap("Canvas/ThemePanel/Theme" + std::to_string(other));
  EXPECT_EQ(game::ThemePanel::single->chosethemeID, other);
  // The mark is shown and hidden through its alpha, not by switching the node off, so the colour
  // is what has to be read.
  const auto markAlpha = [](int id) {
    return SceneManager::FindNode("Canvas/ThemePanel/Theme" + std::to_string(id) + "/Mark")
        ->GetComponent<Image>()
        ->color.a;
  };
  EXPECT_EQ(markAlpha(other), 1.0f);
  EXPECT_EQ(markAlpha(c.fromTheme), 0.0f);

  Tap("Canvas/ThemePanel/Ok");
  // Checked one frame after the tap, before the scene changes: the theme must be stored before the
  // closing begins, or the transition would still show the old pieces. Going from theme 0 the
  // first piece is "CutAnim/1/5".
  EXPECT_EQ(MPlayerPrefs::GetInt("ThemeType"), other);
  // The closing transition already wears the new theme's pieces.
  EXPECT_EQ(closingArt, "CutAnim/" + std::to_string(other) + "/5");
  RunFor(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), c.to);
  // Opened once, the panel no longer calls for attention on the new screen.
  EXPECT_FALSE(SceneManager::FindNode("Canvas/ThemeBtn/NewDot")->activeSelf());
}

// The target combines two independent choices: theme 1 leads to the screen ending in 2, and group
// 1 to the NewStart pair. Group 0 takes part in the experiment but keeps the classic screens, as
// the second case shows.
INSTANTIATE_TEST_SUITE_P(Screens, ThemeSwitch,
                         ::testing::Values(ThemeSwitchCase{"Start", 0, -1, "Start2"},
                                           ThemeSwitchCase{"Start2", 1, 0, "Start"},
                                           ThemeSwitchCase{"NewStart", 0, 1, "NewStart2"},
                                           ThemeSwitchCase{"NewStart2", 1, 1, "NewStart"}));

// Choosing theme 0 and then 1 again ends where the stored theme is, so Ok has nothing to change.
// It is the choice at the moment of Ok that counts, not that something was tapped. An empty
// closingArt proves that no transition began, which the unchanged scene name alone could not tell
// from a reload.
TEST_F(StartScreenTest, OkOnTheActiveThemeOnlyClosesThePanel) {
  MPlayerPrefs::SetInt("ThemeType", 1);
  Boot("Start2");
  Tap("Canvas/ThemeBtn");
  RunFor(0.4);
  Tap("Canvas/ThemePanel/Theme0");
  Tap("Canvas/ThemePanel/Theme1");
  Tap("Canvas/ThemePanel/Ok");
  RunFor(1.5);
  EXPECT_FALSE(PanelOpen());
  EXPECT_FALSE(SceneManager::FindNode("Canvas/ThemePanel")->activeSelf());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start2");
  EXPECT_TRUE(closingArt.empty());
  EXPECT_EQ(MPlayerPrefs::GetInt("ThemeType"), 1);
}

// Close drops the choice of theme 1 without storing it. Opening must set the choice back to the
// stored 0; if the old choice survived, the second Ok would switch to Start2.
TEST_F(StartScreenTest, ReopenedPanelMarksTheStoredThemeAgain) {
  MPlayerPrefs::SetInt("ThemeType", 0);
  Boot("Start");
  Tap("Canvas/ThemeBtn");
  RunFor(0.4);
  Tap("Canvas/ThemePanel/Theme1");
  Tap("Canvas/ThemePanel/Close");
  RunFor(0.5);
  ASSERT_FALSE(PanelOpen());
  Tap("Canvas/ThemeBtn");
  RunFor(0.4);
  EXPECT_EQ(game::ThemePanel::single->chosethemeID, 0);
  Tap("Canvas/ThemePanel/Ok");
  RunFor(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
}

// --- Once-per-day bookkeeping ---------------------------------------------------------------------

struct DayCase {
  const char* name;
  const char* stored;  // "Check_Date" before; nullptr: absent
  DateTime now;
  // Must be true when `stored` is nullptr, because the uncounted branch of the test builds a
  // string from `stored`.
  bool counted;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class CheckDate : public ::testing::TestWithParam<DayCase> {
 protected:
  void SetUp() override { Store::UseInMemory(); }
};

TEST_P(CheckDate, CountsANewDayOnlyWhenTheHoursReachTheNextDay) {
  const DayCase& c = GetParam();
  if (c.stored) MPlayerPrefs::SetString(game::StartGame::kCheckDate, c.stored);
  WallClock::Pin(c.now);
  EXPECT_EQ(game::StartGame::CheckDate(), c.counted);
  // A counted day replaces the stored text with the current moment. An uncounted one must leave
  // the old text untouched, even in another date form, or repeated openings would keep pushing the
  // next day away.
  const std::string expectedStored = c.counted ? c.now.Format("yyyy/MM/dd HH:mm:ss") : std::string(c.stored);
  EXPECT_EQ(MPlayerPrefs::GetString(game::StartGame::kCheckDate), expectedStored);
}

// The cases fit one sum: the stored hour plus the hours passed since must reach 24. From 10:40 to
// 00:40 is 14 hours, and 10 + 14 = 24 counts; one minute earlier it falls short. From 23:00 to
// 00:30 gives 23 + 1.5, so 90 minutes are enough. The day-first text reads as 10 March, and 9 + 11
// = 20 does not count.
INSTANTIATE_TEST_SUITE_P(
    Moments, CheckDate,
    ::testing::Values(DayCase{"FirstEver", nullptr, At(2024, 3, 10, 9, 0), true},
                      DayCase{"SameDayLater", "2024/03/10 09:00:00", At(2024, 3, 10, 22, 59), false},
                      DayCase{"LateEveningThenAfterMidnight", "2024/03/10 23:00:00", At(2024, 3, 11, 0, 30), true},
                      // The stored minutes are not counted: 10:40 counts again from 00:40.
                      DayCase{"MorningThenJustBefore", "2024/03/10 10:40:00", At(2024, 3, 11, 0, 39), false},
                      DayCase{"MorningThenAt", "2024/03/10 10:40:00", At(2024, 3, 11, 0, 40), true},
                      DayCase{"DaysLater", "2024/03/01 08:00:00", At(2024, 3, 10, 7, 0), true},
                      DayCase{"DayFirstCultureForm", "10/03/2024 09:00:00", At(2024, 3, 10, 20, 0), false}),
    [](const auto& param) { return std::string(param.param.name); });

// Two counters are kept apart here: the playing days of RecordData and the login days of
// GameCommon. Both must move with the first opening of a day and stay put on a second one.
TEST_F(StartScreenTest, OpeningTheStartScreenTwiceADayCountsOneDay) {
  MPlayerPrefs::SetInt("ThemeType", 0);
  const int before = game::RecordData::PLAYING_DAYS();
  Boot("Start");
  EXPECT_EQ(game::RecordData::PLAYING_DAYS(), before + 1);
  const int logins = game::GameCommon::loginDay_Count();
  EXPECT_FALSE(game::GameCommon::isDayPass());

  // Reloads the same screen through the transition, as the game does, so its start code runs again
  // under the unchanged clock.
  game::CutAnim::single->LoadScene("Start");
  RunFor(kIntroTime);
  EXPECT_EQ(game::RecordData::PLAYING_DAYS(), before + 1);
  EXPECT_EQ(game::GameCommon::loginDay_Count(), logins);

  // The next day's first opening counts again, for both counters.
  WallClock::Pin(At(2024, 3, 11, 13, 0));
  // The clock went from noon to 13:00 the next day, 25 hours, which passes both day checks.
  game::CutAnim::single->LoadScene("Start");
  RunFor(kIntroTime);
  EXPECT_EQ(game::RecordData::PLAYING_DAYS(), before + 2);
  EXPECT_EQ(game::GameCommon::loginDay_Count(), logins + 1);
}

// --- Play button ----------------------------------------------------------------------------------

struct PlayCase {
  const char* name;
  const char* start;
  int newGameGroup;  // -1: not in the alternate-play experiment
  int coins;
  // Equal to `start` when the button is expected to refuse.
  const char* expectedScene;
  int expectedCoins;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class PlayButton : public StartScreenTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayButton, RoutesByPlayGroupAndPurse) {
  const PlayCase& c = GetParam();
  const std::string start = c.start;
  MPlayerPrefs::SetInt("ThemeType", start.back() == '2' ? 1 : 0);
  if (c.newGameGroup >= 0) MPlayerPrefs::SetInt(game::NewGameTest::kKey, c.newGameGroup);
  game::GameCommon::SetCoin(c.coins);
  game::GameCommon::SetLevel(7);
  Boot(start);
  EXPECT_EQ(SceneManager::FindNode("Canvas/PlayBtn/Button/Level")->GetComponent<Text>()->text, "LEVEL 7");

  clips->clear();
  game::ShoppingPanel::Select(game::ShopPage::Energy);
  Tap("Canvas/PlayBtn/Button");
  RunFor(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), c.expectedScene);
  EXPECT_EQ(game::GameCommon::totalCoin(), c.expectedCoins);
  const bool started = std::string(c.expectedScene) != start;
  EXPECT_EQ(std::count(clips->begin(), clips->end(), "playbtnclick"), started ? 1 : 0);
  if (!started) {
    EXPECT_EQ(ShownShopPage(), "coins") << "short of coins, the coin page";
  }
}

// The screen decides the price and the group decides the destination. A classic screen takes 20
// coins: 50 leaves 30, exactly 20 leaves 0, and 19 is refused with nothing taken. Start2 in group
// 1 therefore still pays 20 but opens NewGame2, while the NewStart screens take nothing and work
// with an empty purse.
INSTANTIATE_TEST_SUITE_P(
    Routes, PlayButton,
    ::testing::Values(PlayCase{"ClassicPaysTwenty", "Start", -1, 50, "Game", 30},
                      PlayCase{"ClassicWithExactlyTwenty", "Start2", -1, 20, "Game2", 0},
                      PlayCase{"ClassicShortOfCoinsStays", "Start", -1, 19, "Start", 19},
                      PlayCase{"ClassicDefaultGroupStaysClassic", "Start", 0, 50, "Game", 30},
                      // Players of the alternate play that land on a classic screen still go to theirs.
                      PlayCase{"ClassicScreenInAlternateGroup", "Start2", 1, 50, "NewGame2", 30},
                      PlayCase{"AlternateIsFree", "NewStart", 1, 0, "NewGame", 0},
                      PlayCase{"AlternateSecondTheme", "NewStart2", 1, 35, "NewGame2", 35}),
    [](const auto& param) { return std::string(param.param.name); });

// A language without classic banks cannot start a classic level: PLAY charges nothing, stays, and
// says which languages have the questions; a level screen reached anyway sends the player home.
TEST_F(StartScreenTest, ClassicPlayInALanguageWithoutBanksIsNotChargedAndSaysWhy) {
  MPlayerPrefs::SetInt("ThemeType", 0);
  MPlayerPrefs::SetString("Language", "Japanese");
  game::GameCommon::SetCoin(300);
  Paths::SetAssetsDir(test_support::BuiltAssets());
  game::LanguageService::ReadJsonFiles();
  Boot("Start");
  Tap("Canvas/PlayBtn/Button");
  RunFor(1.5);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Start");
  EXPECT_EQ(game::GameCommon::totalCoin(), 300);
  const Node* toast = SceneManager::FindNode("Canvas/Notice/HintObject");
  ASSERT_NE(toast, nullptr);
  EXPECT_TRUE(toast->activeInHierarchy());
  const std::string said = game::StartNotice::NoClassicQuestions();
  EXPECT_NE(said.find("ポルトガル"), std::string::npos) << "in the player's language: " << said;
  ASSERT_NE(game::ShoppingPanel::single, nullptr);
  EXPECT_FALSE(game::ShoppingPanel::single->node().activeInHierarchy()) << "no shop for a level that cannot start";
}

// No group is stored here; the alternate screen is booted directly. The press is handled in the
// first frame, and the following wait covers the opening of the quit panel.
TEST_F(StartScreenTest, BackKeyAsksToQuit) {
  MPlayerPrefs::SetInt("ThemeType", 1);
  Boot("NewStart2");
  Input::PressBack();
  Frames(1);
  RunFor(0.4);
  EXPECT_EQ(game::PanelManager::single->activePanel.Get(), game::PanelCatalogue::Find(game::PanelId::quitPanel));
}

}  // namespace
