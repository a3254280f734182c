// The sign-in rewards: the day rule across midnight, month and year ends and a clock set back; the
// calendar on the alternate start screen and the gift box on the classic one, opened by the start-up
// check at the end of the intro, paying once per day, with their videos.
#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"
#include "game/daily/DailyBox.h"
#include "game/daily/DailyDays.h"
#include "game/daily/DailyPanel.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/TolerantDate.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/shell/PanelTestScene.h"
#include "support/VirtualTime.h"

using namespace engine;
using game::DailyDays;
using game::MPlayerPrefs;

namespace {

using test_support::Frames;
using test_support::RunFor;
/// Long enough for either intro to reach its start-up check.
constexpr double kIntroTime = 5.0;

// Seconds are fixed at 0. The result of FromParts is dereferenced without a check, so the parts
// must form a real date and time.
DateTime At(int year, int month, int day, int hour, int minute = 0) {
  return *DateTime::FromParts(year, month, day, hour, minute, 0);
}

// Writes the three values a sign-in leaves behind. signDays is the cell last paid, counted from 0,
// and total the number of sign-ins, so a first sign-in leaves 0 and 1. Call it after the in-memory
// store is installed and before the screen opens.
void StoreSignIn(DateTime when, int signDays, int total) {
  MPlayerPrefs::SetString(DailyDays::kDate, game::TolerantDate::Write(when));
  MPlayerPrefs::SetInt(DailyDays::kSignDays, signDays);
  MPlayerPrefs::SetInt(DailyDays::kTotalSignDays, total);
}

// --- The day rule ---------------------------------------------------------------------------------

struct DayCase {
  const char* name;
  std::optional<DateTime> last;  // none: never signed in
  int signDays;
  DateTime now;
  // What a gap of more than one day does: KeepCycle goes on with the next cell, Restart begins
  // again at the first.
  DailyDays::MissedDay missed;
  bool newDay;
  // The cell expected from the check, from 0 to 6: the next one on a new day, otherwise the one
  // already paid.
  int n;
  int total;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class DayRule : public ::testing::TestWithParam<DayCase> {
 protected:
  // A fresh store for each case, so FirstStart really finds no stored date.
  void SetUp() override { Store::UseInMemory(); }
};

TEST_P(DayRule, DecidesTheDayAndStoresNothing) {
  const DayCase& c = GetParam();
  // The stored total is one more than the cell. NextMidnight stores cell 2 and total 3, and the
  // new day is then expected to give 3 and 4.
  if (c.last) StoreSignIn(*c.last, c.signDays, c.signDays + 1);
  WallClock::Pin(c.now);
  const DailyDays::Check check = DailyDays::isDayPass(c.missed);
  EXPECT_EQ(check.newDay, c.newDay);
  EXPECT_EQ(check.n, c.n);
  EXPECT_EQ(check.total, c.total);
  // Asking again gives the same answer: only a sign-in stores.
  const DailyDays::Check again = DailyDays::isDayPass(c.missed);
  // Had the first check stored the new day, this second one would find a sign-in for today and
  // report no new day.
  EXPECT_EQ(again.newDay, c.newDay);
  EXPECT_EQ(again.n, c.n);
}

using M = DailyDays::MissedDay;
// A later date alone is not enough: after 23:40 the next day opens at 00:40, not at 00:39, whereas
// after 10:00 it opens right at midnight. Cell 6 wraps to 0 while the total goes on from 7 to 8.
// The same three-day gap from cell 2 gives cell 3 and total 4 with KeepCycle, but cell 0 and total
// 1 with Restart. An earlier date is never a new day.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayRule,
    ::testing::Values(
        DayCase{"FirstStart", std::nullopt, 0, At(2026, 5, 1, 9), M::KeepCycle, true, 0, 1},
        DayCase{"SameDayLate", At(2026, 5, 1, 10), 2, At(2026, 5, 1, 23, 59), M::KeepCycle, false, 2, 3},
        DayCase{"NextMidnight", At(2026, 5, 1, 10), 2, At(2026, 5, 2, 0, 0), M::KeepCycle, true, 3, 4},
        // A sign-in at 23:40 opens the next day at 00:40.
        DayCase{"LateSignInBeforeItsHour", At(2026, 5, 1, 23, 40), 2, At(2026, 5, 2, 0, 39), M::KeepCycle, false, 2, 3},
        DayCase{"LateSignInAtItsHour", At(2026, 5, 1, 23, 40), 2, At(2026, 5, 2, 0, 40), M::KeepCycle, true, 3, 4},
        DayCase{"MonthEnd", At(2027, 2, 28, 20), 4, At(2027, 3, 1, 8), M::KeepCycle, true, 5, 6},
        DayCase{"YearEnd", At(2026, 12, 31, 22), 3, At(2027, 1, 1, 7), M::KeepCycle, true, 4, 5},
        DayCase{"YearEndSameNight", At(2026, 12, 31, 23, 30), 3, At(2027, 1, 1, 0, 10), M::KeepCycle, false, 3, 4},
        DayCase{"SeventhDayWraps", At(2026, 5, 1, 10), 6, At(2026, 5, 2, 10), M::KeepCycle, true, 0, 8},
        DayCase{"ClockSetBackADay", At(2026, 5, 2, 10), 2, At(2026, 5, 1, 10), M::KeepCycle, false, 2, 3},
        DayCase{"ClockSetBackAYear", At(2027, 1, 1, 10), 2, At(2026, 1, 1, 10), M::Restart, false, 2, 3},
        DayCase{"CalendarMissedDays", At(2026, 5, 1, 10), 2, At(2026, 5, 4, 10), M::KeepCycle, true, 3, 4},
        DayCase{"BoxMissedDays", At(2026, 5, 1, 10), 2, At(2026, 5, 4, 10), M::Restart, true, 0, 1},
        DayCase{"BoxNextDay", At(2026, 5, 1, 10), 2, At(2026, 5, 2, 12), M::Restart, true, 3, 4}),
    [](const ::testing::TestParamInfo<DayCase>& p) { return std::string(p.param.name); });

// --- The rewards on the start screens -------------------------------------------------------------

class DailyScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    Store::UseInMemory();
    Input::Reset();
    Audio::Begin(AudioOutput::Silent, test_support::BuiltAssets());
    // Replaces the backend that Begin set up, so it has to come after it. The clips played are
    // recorded in the shared list.
    Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(clips));
    ads = InstallRecordingAds();
    // The registry outlives a test, so it is emptied before the scenes are registered again.
    SceneManager::ClearRegistry();
    game::RegisterGameScenes();
    panel_test::RegisterBootStandIn();
    // The run-long ad facade that turns a finished video into its reward.
    SceneManager::PersistentScene().root().AddChild("AdManager").AddComponent<game::AdManager>();
    // Gives the clock a fixed start, so nothing depends on the real date. Open pins its own time
    // over it.
    WallClock::Pin(At(2026, 12, 30, 10));
  }
  void TearDown() override {
    // Takes the recording service out again, so the next test does not reach the ads of this one.
    game::AdService::Install(nullptr);
    Input::Reset();
    Audio::End();
  }

  /// Opens start screen `name` at `now` and lets its intro run to the start-up check.
  void Open(const std::string& name, DateTime now) {
    // The clock is pinned before the scene loads, because the start-up check reads it during the
    // intro.
    WallClock::Pin(now);
    // Passing through another scene for a frame means that opening the same start screen twice in
    // one test really leaves it and builds it anew.
    SceneManager::LoadScene("Loading");
    Frames(1);
    SceneManager::LoadScene(name);
    RunFor(kIntroTime);
    ASSERT_EQ(SceneManager::ActiveSceneName(), name);
  }
  // A failed assertion here ends only this helper, not the test that called it, so later failures
  // in a test may just follow from a tap that never happened.
  static void Tap(const std::string& path) {
    Node* node = SceneManager::FindNode(path);
    ASSERT_NE(node, nullptr) << path;
    // The tap is sent to a position, not to the node. If something covered the node or it were
    // inactive, the tap would go elsewhere, so this is checked first.
    ASSERT_TRUE(Input::IsHittable(*node)) << path;
    Input::Tap(node->WorldBounds().Center());
    // One frame lets the scene handle the tap before the test looks at its effect.
    Frames(1);
  }
  // Asks for an active panel in the manager as well as a visible calendar, so a calendar shown
  // without the manager knowing does not count as open.
  static bool CalendarOpen() {
    return game::PanelManager::single && game::PanelManager::single->activePanel.Get() && game::DailyPanel::single &&
           game::DailyPanel::single->node().activeInHierarchy();
  }
  static std::string Text(const std::string& path) {
    Node* node = SceneManager::FindNode(path);
    // A missing node gives a readable text that fails the comparison, instead of a null access. A
    // node that is found must carry a Text component.
    return node ? node->GetComponent<engine::Text>()->text : "(missing)";
  }

  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<AdRecording> ads;
};

// Ends with a slash, so the name of a child can be appended directly.
constexpr const char* kCalendar = "Canvas/DailyPanel/Body/";

TEST_F(DailyScreens, CalendarPaysDayOneOnceAndNothingMoreThatDay) {
  Open("NewStart2", At(2026, 12, 30, 10));
  ASSERT_TRUE(CalendarOpen()) << "a first start signs in";
  // The cells are named from 1 while the stored day counts from 0, so a first start, day 0, marks
  // Day1.
  EXPECT_TRUE(SceneManager::FindNode(std::string(kCalendar) + "Day1/TodayText")->activeInHierarchy());
  EXPECT_FALSE(SceneManager::FindNode(std::string(kCalendar) + "DoubleBtn")->activeInHierarchy()) << "no video";
  // Rewards are measured from the balance just before the press, so the test does not depend on
  // the coins a new player starts with.
  const int coins = game::GameCommon::totalCoin();
  Tap(std::string(kCalendar) + "SignGreen");
  // Called directly, without a tap, while the calendar may still be closing. The balance below may
  // rise by 25 only once.
  game::DailyPanel::single->SignIn();  // a second press on the same day
  RunFor(3.0);
  EXPECT_EQ(game::GameCommon::totalCoin(), coins + 25);
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kSignDays), 0);
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kTotalSignDays), 1);
  EXPECT_EQ(MPlayerPrefs::GetInt("Tutorial Step"), -1);
  EXPECT_FALSE(CalendarOpen()) << "it closes after the check mark";

  // Twelve hours later but on the same date: the date decides, not the time passed since the last
  // sign-in.
  Open("NewStart2", At(2026, 12, 30, 22));
  EXPECT_FALSE(CalendarOpen()) << "the same day shows nothing";
  EXPECT_EQ(game::GameCommon::totalCoin(), coins + 25);
}

TEST_F(DailyScreens, CalendarOnANewDayPaysTheNextCellAndMarksThePastOnes) {
  // Cell 1 is the second day, so the new day is cell 2: Day1 and Day2 carry their mark and Day3 is
  // today's.
  StoreSignIn(At(2026, 12, 31, 21), 1, 2);
  Open("NewStart", At(2027, 1, 1, 9));
  ASSERT_TRUE(CalendarOpen()) << "the year turned";
  EXPECT_TRUE(SceneManager::FindNode(std::string(kCalendar) + "Day1/gou")->activeInHierarchy());
  EXPECT_TRUE(SceneManager::FindNode(std::string(kCalendar) + "Day2/gou")->activeInHierarchy());
  EXPECT_TRUE(SceneManager::FindNode(std::string(kCalendar) + "Day3/TodayText")->activeInHierarchy());
  const int coins = game::GameCommon::totalCoin();
  Tap(std::string(kCalendar) + "SignGreen");
  RunFor(3.0);
  EXPECT_EQ(game::GameCommon::totalCoin(), coins + 50) << "day 3";
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kSignDays), 2);
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kTotalSignDays), 3);
}

TEST_F(DailyScreens, CalendarAfterTheClockWasSetBackPaysNothing) {
  // The last sign-in lies a day ahead of the clock pinned below.
  StoreSignIn(At(2027, 1, 2, 10), 1, 2);
  const int coins = game::GameCommon::totalCoin();
  Open("NewStart2", At(2027, 1, 1, 10));
  EXPECT_FALSE(CalendarOpen());
  // The calendar is closed, but SignIn can still be called, so it has to check the day itself and
  // not rely on being hidden.
  game::DailyPanel::single->SignIn();
  RunFor(2.0);
  EXPECT_EQ(game::GameCommon::totalCoin(), coins);
  // If the date were overwritten with the first of January, the second would count as a new day
  // and pay again.
  EXPECT_EQ(MPlayerPrefs::GetString(DailyDays::kDate), "2027/01/02 10:00:00") << "kept";
}

TEST_F(DailyScreens, DoubleVideoOnTheSeventhDayPaysTwoHundred) {
  // Set before the screen opens, so the calendar already finds a video when it chooses its
  // buttons: the double button is offered instead of the green one.
  ads->videoLoaded = true;
  // Cell 5 was the last one paid, so the next day is cell 6, the seventh and last of the cycle.
  StoreSignIn(At(2026, 12, 29, 10), 5, 6);
  Open("NewStart2", At(2026, 12, 30, 10));
  ASSERT_TRUE(CalendarOpen());
  EXPECT_FALSE(SceneManager::FindNode(std::string(kCalendar) + "SignGreen")->activeInHierarchy());
  Tap(std::string(kCalendar) + "DoubleBtn");
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{game::DailyPanel::kVideoRewardType});
  // The finished video reaches the calendar through the AdManager placed in the persistent scene
  // during SetUp.
  FinishVideo();
  RunFor(1.5);
  EXPECT_EQ(Text(std::string(kCalendar) + "Day7/Count"), "+200");
  // Called directly after the video has been used: the number of requested videos has to stay at
  // one.
  game::DailyPanel::single->OnDoubleClick();
  EXPECT_EQ(ads->rewardedVideos.size(), 1u) << "one double per day";
  // The balance is read after the video, so the 200 measured here have to come from the sign-in
  // press.
  const int coins = game::GameCommon::totalCoin();
  Tap(std::string(kCalendar) + "SignRed");
  RunFor(3.0);
  EXPECT_EQ(game::GameCommon::totalCoin(), coins + 200);
  // Cell 6 is stored, so the next new day wraps to cell 0.
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kSignDays), 6);
}

TEST_F(DailyScreens, GiftBoxOpensOnATapAndItsCoinVideoDoublesTheCoins) {
  ads->videoLoaded = true;
  Open("Start2", At(2026, 12, 30, 10));
  game::DailyBox* box = game::DailyBox::single;
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->node().activeInHierarchy()) << "a first start opens the box";
  // The visible box has not signed in yet. Opening it does, so a player who leaves before that
  // keeps the day's reward.
  EXPECT_FALSE(MPlayerPrefs::HasKey(DailyDays::kDate)) << "nothing stored before it opens";
  Input::Tap({540.0f, 960.0f});
  RunFor(3.0);
  EXPECT_TRUE(box->isopen);
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kTotalSignDays), 1);
  ASSERT_TRUE(SceneManager::FindNode("Canvas/DailyBox/Reward/ADButton")->activeInHierarchy());
  Tap("Canvas/DailyBox/Reward/ADButton/CoinVideo");
  // The button can still be hit, since Tap checks that, but the second press must not request
  // another video.
  Tap("Canvas/DailyBox/Reward/ADButton/CoinVideo");
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{game::DailyBox::kCoinRewardType}) << "once";
  FinishVideo();
  // Twice the 30 coins the box pays without a video. They are only shown here and are paid by Get.
  EXPECT_EQ(Text("Canvas/DailyBox/Reward/Coins/Count"), "X60");
  const int coins = game::GameCommon::totalCoin();
  Tap("Canvas/DailyBox/Reward/ADButton/Get");
  // Called directly to stand for a double press. The balance may still rise by 60 only once.
  box->Get();  // a second press
  RunFor(3.0);
  EXPECT_EQ(game::GameCommon::totalCoin(), coins + 60);
  EXPECT_FALSE(box->node().activeInHierarchy());

  Open("Start2", At(2026, 12, 30, 18));
  // The instance is asked for again, because `box` belonged to the scene that was left.
  EXPECT_FALSE(game::DailyBox::single->node().activeInHierarchy()) << "the same day";
}

TEST_F(DailyScreens, GiftBoxAfterMissedDaysStartsTheCountAgainAndPaysThirtyWithoutVideo) {
  // Five days lie between this sign-in and the start. The box restarts after a gap, so cell 4 and
  // total 5 become 0 and 1, where the calendar would go on to 5 and 6.
  StoreSignIn(At(2026, 12, 25, 10), 4, 5);
  Open("Start", At(2026, 12, 30, 10));
  ASSERT_TRUE(game::DailyBox::single->node().activeInHierarchy());
  Input::Tap({540.0f, 960.0f});
  RunFor(3.0);
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kSignDays), 0);
  EXPECT_EQ(MPlayerPrefs::GetInt(DailyDays::kTotalSignDays), 1);
  // No video was made ready in this test, so the box offers the plain button.
  EXPECT_TRUE(SceneManager::FindNode("Canvas/DailyBox/Reward/NoAdButton")->activeInHierarchy());
  const int coins = game::GameCommon::totalCoin();
  Tap("Canvas/DailyBox/Reward/NoAdButton/Get");
  RunFor(3.0);
  EXPECT_EQ(game::GameCommon::totalCoin(), coins + 30);
}

}  // namespace
