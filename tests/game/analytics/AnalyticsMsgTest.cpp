/*
 * Calls the analytics reports and compares what reaches the recording services, event name, key
 * and value, with the expected lists. Most checks are rows of one table: the loop sets up a player
 * in a fresh store, runs the row's report and compares everything that was sent. Many reports read
 * language, level, coins or stored flags from the game state, so that state has to be in place
 * before the call. The remaining tests read the captured log instead. The clock is pinned and the
 * shared statics are put back after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/store/Store.h"
#include "engine/ui/Screen.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/analytics/AnalyticsReport.h"
#include "game/content/GameData.h"
#include "game/experiments/CategoryLevelTest.h"
#include "game/experiments/TestManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/analytics/RecordingServices.h"

using game::AnalyticsMsg;
using game::GameCommon;
using game::MPlayerPrefs;

namespace {

// A fixed moment keeps the results that depend on the date, the days since the download and the
// date in the start-up log, the same on every run.
const engine::DateTime kNow = *engine::DateTime::FromParts(2024, 5, 10, 9, 30, 0);

struct Player {
  const char* language = "English";
  int level = 1;
  int coins = 0;
};

// expected is the complete list in sending order, so an empty one says that the report must stay
// silent. report runs after the player is set up and may change the store further before it calls
// the function under test.
struct CatalogueCase {
  const char* what;
  Player player;
  std::function<void()> report;
  std::vector<RecordedEvent> expected;
};

class AnalyticsMsgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Store::UseInMemory();
    engine::WallClock::Pin(kNow);
    game::GameData::Language_CategoryLevel.clear();
  }
  // The category table, the test mode and the screen size are statics that outlive the fixture.
  // The resolution row and the test-mode test change them and rely on this to undo it.
  void TearDown() override {
    game::GameData::Language_CategoryLevel.clear();
    game::GameData::TestMode = false;
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
  }

  // Writes through to the current store, so it has to follow UseInMemory; a store swapped in
  // afterwards would not hold these values.
  static void Become(const Player& p) {
    MPlayerPrefs::SetLanguage(p.language);
    GameCommon::SetLevel(p.level);
    GameCommon::SetCoin(p.coins);
  }

  // A member, so it is built before SetUp runs and is there for every report a test makes.
  RecordingServices services;
};

TEST_F(AnalyticsMsgTest, CatalogueSendsTheNamedEventKeyAndValue) {
  // Many rows sit on both sides of a group border. Levels and questions change group after every
  // 50: 50 is group 0, 51 is group 1 and 101 is group 2. The ad levels change between 94 and 95.
  // Categories by level go in tens, so 21 is group2 and 300 is group29, the last one sent. Option
  // ids and coins are divided by 100: 1234 gives 12, and "fla-0312" gives 3 from its digits.
  // Prestige 23456 gives group 2 and the value 234.
  const CatalogueCase cases[] = {
      {"interstitial ready", {}, [] { AnalyticsMsg::Report_FullAdsIsReady(true); }, {{"FullAdsIsReady", {{"state", "yes"}}}}},
      {"ready after first show", {}, [] { AnalyticsMsg::Report_FullAdsIsReadyAfterFirstShow(false); },
       {{"FullAdsIsReadyAfterFirstShow", {{"state", "no"}}}}},
      {"interstitial shown", {}, [] { AnalyticsMsg::Report_FullAdsShow(); }, {{"FullAdsShow", {}}}},
      {"video shown", {}, [] { AnalyticsMsg::Report_VideoAdsShow(); }, {{"VideoAdsShow", {}}}},
      {"ad level 94 is group 0", {}, [] { AnalyticsMsg::Report_FullAdsByLevel(94); }, {{"FullAdsByLevel", {{"group0", "94"}}}}},
      {"ad level 95 is group 1", {}, [] { AnalyticsMsg::Report_VideoAdsByLevel(95); }, {{"VideoAdsByLevel", {{"group1", "95"}}}}},
      {"reward ad", {}, [] { AnalyticsMsg::Report_RewardAd("icon"); }, {{"AD", {{"RewardAD", "icon"}}}}},
      {"banner", {}, [] { AnalyticsMsg::Report_BannerAD(); }, {{"AD", {{"banner", "1"}}}}},
      {"give up", {"German"}, [] { AnalyticsMsg::Report_GiveUp("Animal", 2); }, {{"Continue", {{"German_No", "2"}}}}},
      {"continue", {}, [] { AnalyticsMsg::Report_Continue("Animal", 1, "energy"); }, {{"Continue", {{"English_Yes", "1_energy"}}}}},
      {"level fail 50 is Group_0", {}, [] { AnalyticsMsg::Report_LevelFail(50); }, {{"LevelFailed_Model2", {{"Group_0", "50"}}}}},
      {"level pass 51 is Group_1", {}, [] { AnalyticsMsg::Report_LevelPass_2(51); }, {{"LevelPassed_Model2", {{"Group_1", "51"}}}}},
      {"English classic pass", {}, [] { AnalyticsMsg::Report_LevelPass("Animal", 12); }, {{"English", {{"group_0", "12"}}}}},
      {"Spanish classic pass", {"Spanish"}, [] { AnalyticsMsg::Report_LevelPass("Animal", 51); }, {{"Spanish", {{"group_1", "51"}}}}},
      {"French classic pass", {"French"}, [] { AnalyticsMsg::Report_LevelPass("Animal", 12); }, {{"LevelPass_FR", {{"group_0", "12"}}}}},
      {"Portuguese classic pass", {"Portuguese"}, [] { AnalyticsMsg::Report_LevelPass("Animal", 50); },
       {{"LevelPass_PT", {{"group_0", "50"}}}}},
      {"Japanese has no classic pass event", {"Japanese"}, [] { AnalyticsMsg::Report_LevelPass("Animal", 3); }, {}},
      {"question right", {}, [] { AnalyticsMsg::Report_Question_Right(101); }, {{"QuestionRight_Model2", {{"Group_2", "101"}}}}},
      {"question wrong", {}, [] { AnalyticsMsg::Report_Question_Wrong(1); }, {{"QuestionWrong_Model2", {{"Group_0", "1"}}}}},
      {"question done", {"Dutch"}, [] { AnalyticsMsg::Report_QuestionDone("Pop", "77"); }, {{"Question_Done_Dutch", {{"Pop", "77"}}}}},
      {"question failed", {}, [] { AnalyticsMsg::Report_QuestionFail("Pop", "77"); }, {{"Question_Failed_English", {{"Pop", "77"}}}}},
      {"option click", {}, [] { AnalyticsMsg::Report_ClickOption("Pop", "1234", "2"); }, {{"Options", {{"Pop_gruop_12", "1234_2"}}}}},
      {"option click, id with a topic prefix", {}, [] { AnalyticsMsg::Report_ClickOption("Flag", "fla-0312", "Chad"); },
       {{"Options", {{"Flag_gruop_3", "fla-0312_Chad"}}}}},
      {"option click with an id without digits", {}, [] { AnalyticsMsg::Report_ClickOption("Pop", "x", "2"); }, {}},
      {"option click with digits out of range", {}, [] { AnalyticsMsg::Report_ClickOption("Pop", "q99999999999", "2"); }, {}},
      {"rolling", {}, [] { AnalyticsMsg::Report_CategoryRolling("Pop"); }, {{"Themes", {{"distributed", "Pop"}}}}},
      {"re-roll", {}, [] { AnalyticsMsg::Report_Rerolling("Pop"); }, {{"Themes", {{"re-roll", "Pop"}}}}},
      {"chose", {}, [] { AnalyticsMsg::Report_ChoseCategory("Pop"); }, {{"Themes", {{"play", "Pop"}}}}},
      {"chose new", {}, [] { AnalyticsMsg::Report_ChoseNewCategory("Pop"); }, {{"Themes", {{"new", "Pop"}}}}},
      {"category by level", {"English", 21}, [] { AnalyticsMsg::Report_CategoryByLevel("Pop"); },
       {{"LevelCategoryLocking", {{"group2", "21_Pop"}}}}},
      {"category by level at 300", {"English", 300}, [] { AnalyticsMsg::Report_CategoryByLevel("Pop"); },
       {{"LevelCategoryLocking", {{"group29", "300_Pop"}}}}},
      {"category by level above 300", {"English", 301}, [] { AnalyticsMsg::Report_CategoryByLevel("Pop"); }, {}},
      {"category by level in Spanish", {"Spanish", 5}, [] { AnalyticsMsg::Report_CategoryByLevel("Pop"); }, {}},
      {"category by level in the price experiment", {"English", 5},
       [] {
         // Storing even group 0 counts as taking part, so the check is for a stored value, not for
         // a nonzero one. Without it an English player at level 5 would be reported in group0.
         MPlayerPrefs::SetInt(game::TestManager::kPriceKey, 0);
         AnalyticsMsg::Report_CategoryByLevel("Pop");
       },
       {}},
      {"category by level in the category-level experiment", {"English", 5},
       [] {
         // The same player and level as in the row above, kept silent by the other experiment's
         // key alone. The store is fresh, so the price key is not set here.
         MPlayerPrefs::SetInt(game::CategoryLevelTest::kKey, 0);
         AnalyticsMsg::Report_CategoryByLevel("Pop");
       },
       {}},
      {"rank up", {},
       [] {
         // The rank is worked out from the stored points, not passed in: 37 points are reported
         // under the key "3".
         GameCommon::SetCategoryPoint("Pop", 37);
         AnalyticsMsg::Report_RankUp("Pop");
       },
       {{"Themes", {{"3", "Pop"}}}}},
      {"boost delete by category level", {}, [] { AnalyticsMsg::Report_UseBoostDelete("Animal", "9"); },
       {{"UseBoost_Delete_2", {{"Animal", "9"}}}}},
      {"boost change of an unlisted category", {}, [] { AnalyticsMsg::Report_UseBoostChange("Nowhere", "9"); },
       {{"UseBoost_Change_0", {{"Nowhere", "9"}}}}},
      {"boost expert", {}, [] { AnalyticsMsg::Report_UseBoostExpert("Animal", "9"); }, {{"UseBoost_Expert_2", {{"Animal", "9"}}}}},
      {"expert skill chosen", {}, [] { AnalyticsMsg::Report_ClickBoostExpert("Animal", "Einstein", 3); },
       {{"UseBoost_Expert", {{"Animal", "Einstein_3"}}}}},
      {"item exclude", {}, [] { AnalyticsMsg::Report_UseItemExclude(51); },
       {{"UseItemExclude", {{"Group_1", "51"}}}, {"UseItemCount", {{"Count", "Exclude"}}}}},
      {"item pass", {}, [] { AnalyticsMsg::Report_UseItemPass(3); },
       {{"UseItemPass", {{"Group_0", "3"}}}, {"UseItemCount", {{"Count", "Pass"}}}}},
      {"item help", {}, [] { AnalyticsMsg::Report_UseItemHelp(3); },
       {{"UseItemHelp", {{"Group_0", "3"}}}, {"UseItemCount", {{"Count", "Help"}}}}},
      {"coins", {"English", 1, 1234}, [] { AnalyticsMsg::Report_Coin(); }, {{"Coins", {{"12", "1234"}}}}},
      {"coins model 2 at 30", {"English", 1, 80}, [] { AnalyticsMsg::Report_Coin_2(30); }, {{"Coins_Model2", {{"30", "80"}}}}},
      {"coins model 2 at 40", {"English", 1, 80}, [] { AnalyticsMsg::Report_Coin_2(40); }, {{"Coins_Model2", {{"40", "80"}}}}},
      {"coins model 2 at 500", {"English", 1, 80}, [] { AnalyticsMsg::Report_Coin_2(500); }, {{"Coins_Model2", {{"500", "80"}}}}},
      {"coins model 2 not at 31", {"English", 1, 80}, [] { AnalyticsMsg::Report_Coin_2(31); }, {}},
      {"coins model 2 not at 510", {"English", 1, 80}, [] { AnalyticsMsg::Report_Coin_2(510); }, {}},
      {"prestige", {}, [] { AnalyticsMsg::Report_Prestige(23456); }, {{"Prestige", {{"gruop_2", "234"}}}}},
      {"daily", {}, [] { AnalyticsMsg::Report_Daily(4); }, {{"Daily", {{"continue", "4"}}}}},
      {"daily video", {}, [] { AnalyticsMsg::Report_DailyAD(2); }, {{"Daily", {{"RewardAD", "2"}}}}},
      {"card count", {}, [] { AnalyticsMsg::Report_CardCount("Einstein", 7); }, {{"Expert", {{"Einstein", "7_got"}}}}},
      {"expert upgrade", {}, [] { AnalyticsMsg::Report_ExpertUpgrade("Einstein", 2); }, {{"Expert", {{"Einstein", "2_upgrade"}}}}},
      {"purchase", {"English", 51},
       [] {
         // The download lies three days and one minute before the pinned clock, at 2024/05/07
         // 09:29:00. Only whole days count, so the first event carries "3"; the second carries
         // level 51 in group_1.
         MPlayerPrefs::SetString("DownloadDays", kNow.AddDays(-3).AddSeconds(-60).Format("yyyy/MM/dd HH:mm:ss"));
         AnalyticsMsg::Report_Purchase("coins_500");
       },
       {{"Purchase_item", {{"coins_500", "3"}}}, {"Purchase_item", {{"coins_500_group_1", "51"}}}}},
      {"rate", {}, [] { AnalyticsMsg::Report_RatePoint(4); }, {{"Rate", {{"point", "4"}}}}},
      {"profile", {}, [] { AnalyticsMsg::Report_ProfileEnter(); }, {{"Button", {{"click", "profile"}}}}},
      {"profile head", {}, [] { AnalyticsMsg::Report_ProfileHead("Curie"); }, {{"Profile", {{"head", "Curie"}}}}},
      {"profile page", {}, [] { AnalyticsMsg::Report_ProfilePage("Pop"); }, {{"Profile", {{"theme", "Pop"}}}}},
      {"profile question", {}, [] { AnalyticsMsg::Report_ProfileQuest("Pop"); }, {{"Profile", {{"detail", "Pop"}}}}},
      {"statistics twice", {},
       [] {
         // The first click sends both "Total" and "Clicked", the second only "Total". The flag
         // that remembers the first click is in the store, so both calls have to happen within one
         // row.
         AnalyticsMsg::Report_StatisticsButtonClick();
         AnalyticsMsg::Report_StatisticsButtonClick();
       },
       {{"Monitor_Buttom", {{"Statistics", "Total"}}},
        {"Monitor_Buttom", {{"Statistics", "Clicked"}}},
        {"Monitor_Buttom", {{"Statistics", "Total"}}}}},
      {"notebook twice", {},
       [] {
         // Follows the same pattern as the statistics button: one "Clicked" ever, one "Total" for
         // each click.
         AnalyticsMsg::Report_NotebookButtonClick();
         AnalyticsMsg::Report_NotebookButtonClick();
       },
       {{"Monitor_Buttom", {{"Notebook", "Total"}}},
        {"Monitor_Buttom", {{"Notebook", "Clicked"}}},
        {"Monitor_Buttom", {{"Notebook", "Total"}}}}},
      {"notebook after statistics still gets its own first click", {},
       [] {
         // Sets only the statistics flag. If the two buttons shared one flag, the notebook's
         // "Clicked" would be missing from the list.
         MPlayerPrefs::SetBool(AnalyticsMsg::kClickedStatistics, true);
         AnalyticsMsg::Report_NotebookButtonClick();
       },
       {{"Monitor_Buttom", {{"Notebook", "Total"}}}, {"Monitor_Buttom", {{"Notebook", "Clicked"}}}}},
      {"resolution", {},
       [] {
         // Width and height differ so that the order shows: the height comes first, giving
         // "1600*720". The size stays changed for the rows that follow, until TearDown.
         engine::Screen::width = 720;
         engine::Screen::height = 1600;
         AnalyticsMsg::Report_Resolution();
       },
       {{"Screen", {{"screen", "1600*720"}}}}},
      {"attribution status", {}, [] { AnalyticsMsg::Report_AttributionStatus("levelcomplete15", false); },
       {{"AttriboStatus", {{"levelcomplete15", "no"}}}}},
      {"maybe cheat", {}, [] { AnalyticsMsg::Report_MaybeCheat("levelcomplete15", "adsnotenough"); },
       {{"MaybeCheat", {{"levelcomplete15", "adsnotenough"}}}}},
      {"push shown", {}, [] { game::AnalyticsReport::PushStateReport(0, "com.example.a"); },
       {{"PushShow", {{"pkg", "com.example.a"}}}}},
      {"push installed", {}, [] { game::AnalyticsReport::PushStateReport(2, "com.example.a"); },
       {{"PushInstalled", {{"pkg", "com.example.a"}}}}},
      {"push of an unknown state", {}, [] { game::AnalyticsReport::PushStateReport(3, "com.example.a"); }, {}},
  };
  for (const CatalogueCase& c : cases) {
    // Names the row in a failure message, as all rows fail on the same line.
    SCOPED_TRACE(c.what);
    // A new store for each row, so that the experiment keys, click flags and download date written
    // by one row do not reach the next.
    engine::Store::UseInMemory();
    // Gives "Animal" the category level 40 in the player's language, which the boost rows expect
    // as the suffix _2. "Nowhere" is left out of the table and gets _0.
    game::GameData::Language_CategoryLevel[c.player.language] = {{"Animal", 40}};
    Become(c.player);
    // Cleared after the player is set up and just before the report, so only events sent by the
    // report itself are compared.
    services.events().clear();
    c.report();
    EXPECT_EQ(services.events(), c.expected);
  }
}

TEST_F(AnalyticsMsgTest, TestModeEchoesTheEventWithTheTagFormat) {
  engine::LogCapture log;
  AnalyticsMsg::Report("Rate", "point", "5");
  // The capture holds the output of both calls, so the check that nothing was echoed has to come
  // before the test mode is switched on.
  EXPECT_FALSE(log.Contains("TallioAnalyticsReport"));
  game::GameData::TestMode = true;
  AnalyticsMsg::Report("Rate", "point", "5");
  // The same event is sent again, so the tag and the exact layout of name, key and value can be
  // put down to the test mode alone.
  EXPECT_TRUE(log.Contains("[TallioAnalyticsReport] <Rate> { point:5 }"));
}

TEST_F(AnalyticsMsgTest, StartUpStartsTheServiceAndLogsItsVersions) {
  engine::LogCapture log;
  AnalyticsMsg::StartAnalytics();
  EXPECT_TRUE(log.Contains("AgentVersion: fake-agent"));
  EXPECT_TRUE(log.Contains("ReleaseVersion: fake-release"));
  // This is the day of the pinned clock, so the log line must take its date from WallClock and not
  // from the machine.
  EXPECT_TRUE(log.Contains("2024/05/10"));
}

TEST_F(AnalyticsMsgTest, PushStateIsLoggedWithItsEventName) {
  engine::LogCapture log;
  // State 1 is the click, logged under its event name together with the package. States 0, 2 and
  // the unknown 3 are covered by the event table above.
  game::AnalyticsReport::PushStateReport(1, "com.example.b");
  EXPECT_TRUE(log.Contains("Tallio:PushState:PushClick:com.example.b"));
}

}  // namespace
