// The failure dialog and its retry row on the real level screens, with fixture questions under
// virtual time.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/ads/AdService.h"
#include "game/content/GameData.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FailButton.h"
#include "game/outcome/FailPanel.h"
#include "game/outcome/RelifePanel.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/HintObject.h"
#include "game/scenes/LevelScenes.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PausePanel.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/analytics/RecordingServices.h"
#include "tests/game/play/LevelFixture.h"
#include "support/ShopPages.h"

using game::FailButton;
using game::FailPanel;
using game::GameCommon;
using game::PanelId;

namespace {

// The scene name alone picks the variant. A trailing '2' means theme 1, and rfind with position 0
// is a prefix test: "Game2" is classic, while "NewGame" contains "Game" only further in and is
// alternate.
void BuildLevelWithFailure(engine::Scene& scene, const std::string& name) {
  const int themeId = name.back() == '2' ? 1 : 0;
  const bool classic = name.rfind("Game", 0) == 0;
  if (classic) {
    game::BuildGameScene(scene, themeId);
  } else {
    game::BuildNewGameScene(scene, themeId);
  }
  // The switcher the boot scene would have left behind, for the way home.
  game::AddCutAnim(scene.root().AddChild("Switcher"));
}

class FailPanelTest : public LevelFixture {
 protected:
  // The base fixture is set up first; the registrations, the recording ads and the fixture
  // questions then go on top of it. "Animal" is the category StartClassic picks.
  void SetUp() override {
    LevelFixture::SetUp();
    for (const char* name : {"Game", "Game2", "NewGame", "NewGame2"}) {
      // Capturing the pointer by value is enough, since it points to a string literal that
      // outlives the registration.
      engine::SceneManager::Register(name, [name](engine::Scene& scene) { BuildLevelWithFailure(scene, name); });
    }
    ads = InstallRecordingAds();
    GiveBank("Animal", 40);
    GiveList("English", 40);
  }
  // Tests that loop over cases call this again for each one, so the rating flag is set here; set
  // just once in SetUp it would not survive a new store.
  void FreshStore() override {
    LevelFixture::FreshStore();
    // The rating prompt of levels 5, 10 and 15 would hold the failure back; it is not looked at here.
    game::MPlayerPrefs::SetInt("AlreadyRate", 1);
  }
  // The ad service is taken out last, after the level screens are gone, and must not stay
  // installed for the next test.
  void TearDown() override {
    LevelFixture::TearDown();
    game::AdService::Install(nullptr);
  }

  // The level number is stored before the scene opens, as the screen reads it while starting. On
  // return the options are in and can be tapped.
  game::GameControl& StartClassic(int level, const std::string& scene = "Game") {
    GameCommon::SetLevel(level);
    Open(scene);
    game::GameControl& game = *game::GameControl::single;
    // The level starts on the roll; these tests pick the category in its place.
    manager().CloseRollingPanel();
    // Lets the roll finish closing before the category starts the first question.
    Seconds(0.4);
    game.InitTrivia("Animal");
    Seconds(kOptionsIn);
    return game;
  }
  // The alternate play has no category roll, so waiting for the options is all it takes.
  game::NewGameControl& StartAlternate(int level, const std::string& scene = "NewGame") {
    GameCommon::SetLevel(level);
    Open(scene);
    Seconds(kOptionsIn);
    return *game::NewGameControl::single;
  }
  /// Answers wrong and waits until the failure dialog has popped in.
  void Fail(game::LevelControl& level) {
    // Works for either play through the shared LevelControl. The options must already be in, so
    // after a continue wait kOptionsIn before calling it again.
    Tap(OptionFor(level, false));
    Seconds(2.5);
    // Ends this helper but not the calling test, which goes on with its own checks after the
    // failure is recorded.
    ASSERT_TRUE(IsOpen(PanelId::failPanel));
  }
  // These accessors look up the singletons on every call, so they stay right when a test opens a
  // new scene in a loop. Don't keep the references across an Open().
  static game::PanelManager& manager() { return *game::PanelManager::single; }
  static FailPanel& fail() { return *FailPanel::single; }
  static FailButton& row() { return *fail().failButton; }
  static engine::Node& Child(engine::Node& parent, const char* path) {
    engine::Node* node = parent.Find(path);
    if (!node) ADD_FAILURE() << "no " << path << " under " << parent.name();
    return *node;
  }
  // Taps the node on screen through the input system; tests that call GiveUp() or Relife_New()
  // directly skip that step on purpose, to reach the rule behind the button.
  static void Press(engine::Node& parent, const char* path) { TapAt(Child(parent, path)); }
  static void PressBack() {
    engine::Input::PressBack();
    Frames(1);
  }
  // Hearts are the free continues; the tests here start with one.
  static int Hearts() { return GameCommon::single->relife(); }
  static std::string HeartText() { return game::RelifePanel::single->relifeTime->text; }

  std::shared_ptr<AdRecording> ads;
};

// Integer halving drops the remainder: 7 gives 3, padded to "X  3", and 61 gives 30. The three
// places are a minimum, so 2001 gives 1000 and the text grows to "X1000". Needs no scene, hence
// the plain TEST.
TEST(FailPanelRestTime, ShowsHalfTheSecondsRightAlignedInThreePlaces) {
  struct Case {
    int resttime;
    const char* shown;
  };
  for (const Case& c : {Case{7, "X  3"}, Case{0, "X  0"}, Case{61, "X 30"}, Case{599, "X299"}, Case{2001, "X1000"}}) {
    EXPECT_EQ(FailPanel::FormatRestTime(c.resttime), c.shown) << c.resttime;
  }
}

TEST_F(FailPanelTest, AWrongAnswerOpensTheFreeContinueWithTheFameAtStake) {
  game::GameControl& game = StartClassic(3);
  // One right answer first, so the failure happens on question 2 with some rest time already
  // earned.
  Tap(OptionFor(game, true));
  Seconds(3.0);
  ASSERT_EQ(game.answer_count, 2);
  // Read before the failure and passed to SetRestTime below, so the label is compared with a known
  // number.
  const int rest = game.restTime;
  ASSERT_GT(rest, 0);
  Fail(game);
  FailPanel& panel = fail();
  panel.SetRestTime(rest);  // the controller's call
  EXPECT_EQ(panel.restTimeText->text, FailPanel::FormatRestTime(rest));
  // Exactly one of the three continue groups may show; with a heart left, the classic play offers
  // the free one.
  EXPECT_TRUE(Shown(panel.ContinueGroup));
  EXPECT_FALSE(Shown(panel.CoinGroup));
  EXPECT_FALSE(Shown(panel.NewContinue));
  EXPECT_EQ(game::RelifePanel::single->node().parent(), game::RelifePanel::single->highSorting)
      << "the heart counter shows above the dialog";
  EXPECT_EQ(HeartText(), "1/1");
}

TEST_F(FailPanelTest, TheFreeContinueSpendsTheHeartAndTheNextFailureAsksForEnergy) {
  game::GameControl& game = StartClassic(3);
  Fail(game);
  // Kept to prove that the continue brings another question while `answer_count` stands still.
  const std::string failed = game.questID;
  Press(fail().node(), "ContinueGroup/Continue");
  EXPECT_EQ(Hearts(), 0);
  EXPECT_FALSE(IsOpen(PanelId::failPanel));
  EXPECT_EQ(game.answer_count, 1) << "the same position in the level";
  EXPECT_NE(game.questID, failed) << "a new question";
  EXPECT_EQ(game::RelifePanel::single->node().parent(), game::RelifePanel::single->normalSorting);
  // The new question's options have to be in before Fail can tap one.
  Seconds(kOptionsIn);

  Fail(game);
  EXPECT_FALSE(Shown(fail().ContinueGroup));
  EXPECT_TRUE(Shown(fail().CoinGroup));
  EXPECT_EQ(game::EnergyPanel::single->node().parent(), game::EnergyPanel::single->highSorting);
  // 900 s less 3.2 s leaves 896.8 s, shown as 897 s, which is 14 * 60 + 57: a second counts as
  // gone once it is complete. Changing the waits in Fail or kOptionsIn shifts this text.
  EXPECT_EQ(HeartText(), "14:57") << "900 s per heart, 3.2 s since it was spent";
  EXPECT_EQ(game::RelifePanel::single->heartImg->child(0)->GetComponent<engine::Image>()->color,
            game::RelifePanel::single->greyHeart);
}

TEST_F(FailPanelTest, TheHeartCounterCountsDownAndRefillsAfterTheSpan) {
  game::GameControl& game = StartClassic(3);
  Fail(game);
  Press(fail().node(), "ContinueGroup/Continue");
  // The argument is the time already passed, not the time left: 900 - 55 = 845 s, which is 14:05.
  GameCommon::single->ResetRelifeTime(55);
  Frames(1);
  EXPECT_EQ(HeartText(), "14:05");
  // One second past the 900 s span, so the heart must come back and the label turn from a
  // countdown to the count.
  GameCommon::single->ResetRelifeTime(901);
  Frames(2);
  EXPECT_EQ(Hearts(), 1);
  EXPECT_EQ(HeartText(), "1/1");
  EXPECT_EQ(game::RelifePanel::single->heartImg->child(0)->GetComponent<engine::Image>()->color,
            game::RelifePanel::single->redHeart);
}

TEST_F(FailPanelTest, TheEnergyContinuePaysThirtyOrOpensTheShopOverThePanel) {
  struct Case {
    int energy;
    bool continues;
    int left;
  };
  // The price is 30: exactly 30 is enough and leaves 0, 45 leaves 15, and 29 pays nothing and
  // leads to the shop.
  for (const Case& c : {Case{30, true, 0}, Case{45, true, 15}, Case{29, false, 29}}) {
    SCOPED_TRACE(c.energy);
    FreshStore();
    GameCommon::SetEnergy(c.energy);
    game::GameControl& game = StartClassic(3);
    // Takes the heart away before the failure, because a remaining heart would bring up the free
    // continue instead of the energy one.
    GameCommon::single->SetRelifeCount(0);
    Fail(game);
    const std::string failed = game.questID;
    Press(fail().node(), "CoinGroup/Continue");
    Seconds(2.0);
    EXPECT_EQ(GameCommon::energy(), c.left);
    EXPECT_EQ(game.questID != failed, c.continues);
    if (c.continues) {
      EXPECT_EQ(manager().activePanel.Get(), nullptr);
    } else {
      EXPECT_TRUE(IsOpen(PanelId::failPanel)) << "the failure dialog stays under the shop";
      EXPECT_EQ(manager().subPanel.Get(), game::PanelCatalogue::Find(PanelId::shopPanel));
    }
  }
}

TEST_F(FailPanelTest, ADoubleTapOnAContinueIsIgnored) {
  // Enough for three payments of 30, so a second or third one going through would leave 40 or 10
  // instead of 70. Lack of energy cannot be what stops them.
  GameCommon::SetEnergy(100);
  game::GameControl& game = StartClassic(3);
  GameCommon::single->SetRelifeCount(0);
  Fail(game);
  Press(fail().node(), "CoinGroup/Continue");
  Press(fail().node(), "CoinGroup/Continue");
  fail().RelifeByEnergy();
  EXPECT_EQ(GameCommon::energy(), 70);
}

TEST_F(FailPanelTest, GivingUpHidesTheOptionsAndShowsTheRetryRow) {
  // Created before the level starts, so it is recording when the dialog reports its event.
  RecordingServices services;
  game::GameControl& game = StartClassic(3);
  Fail(game);
  Press(fail().node(), "GiveUp");
  // Time for the dialog to close and the options to shrink to scale 0.
  Seconds(0.6);
  EXPECT_FALSE(Shown(&fail().node()));
  EXPECT_EQ(manager().activePanel.Get(), nullptr);
  for (game::Option* option : game.OptionsList) EXPECT_FLOAT_EQ(Scale(option), 0.0f);
  EXPECT_TRUE(Shown(fail().Buttons));
  EXPECT_FALSE(Shown(row().daoju)) << "the booster bar makes way for the row";
  EXPECT_EQ(game::Clock::single->node().parent(), game::Clock::single->hideSorting);
  EXPECT_TRUE(Shown(row().retry20));
  EXPECT_FALSE(Shown(row().retry15));
  EXPECT_EQ(row().price, 20);
  // Searches the whole record, so other events and their order do not matter.
  EXPECT_NE(std::find(services.events().begin(), services.events().end(),
                      RecordedEvent{"Continue", {{"English_No", "1"}}}),
            services.events().end());
}

TEST_F(FailPanelTest, TryAgainPaysTheRetryAndRollsANewLevel) {
  struct Case {
    int coins;
    bool retries;
  };
  // The retry costs 20: 25 leaves 5, 20 is just enough, and 19 is refused with the coins
  // untouched.
  for (const Case& c : {Case{25, true}, Case{20, true}, Case{19, false}}) {
    SCOPED_TRACE(c.coins);
    FreshStore();
    GameCommon::SetCoin(c.coins);
    game::GameControl& game = StartClassic(3);
    Fail(game);
    fail().GiveUp();
    Seconds(0.6);
    // Puts the shop on another page beforehand, so finding "coins" at the end proves that the
    // refused retry chose the page itself.
    game::ShoppingPanel::Select(game::ShopPage::Energy);
    Press(*fail().Buttons, "Retry");
    Seconds(0.5);
    EXPECT_EQ(GameCommon::totalCoin(), c.retries ? c.coins - 20 : c.coins);
    EXPECT_EQ(Shown(fail().Buttons), !c.retries);
    if (c.retries) {
      EXPECT_TRUE(Shown(row().daoju));
      EXPECT_EQ(game::Clock::single->node().parent(), game::Clock::single->normalSorting);
      EXPECT_FALSE(Shown(&game.questionJindu->node())) << "the screen is cleared for the roll";
    } else {
      EXPECT_TRUE(IsOpen(PanelId::shopPanel)) << "short of coins, the shop";
      EXPECT_EQ(ShownShopPage(), "coins");
    }
  }
}

TEST_F(FailPanelTest, TheRetryPriceFollowsTheRetryExperimentAndThePosition) {
  struct Case {
    int group;  // -1: not in the experiment
    int answer_count;
    int price;
  };
  // Outside the experiment and in group 0 the price is 20 on the one position tried. Group 1 pays
  // 15 on questions 1 and 2 and 20 on question 3; group 2 turns this round, with 20 on question 2
  // and 15 from question 3.
  for (const Case& c : {Case{-1, 1, 20}, Case{0, 1, 20}, Case{1, 1, 15}, Case{1, 2, 15}, Case{1, 3, 20},
                        Case{2, 2, 20}, Case{2, 3, 15}, Case{2, 4, 15}}) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << " question " << c.answer_count);
    FreshStore();
    // Group -1 is not written at all, so that case runs with the preference absent.
    if (c.group >= 0) game::MPlayerPrefs::SetInt("retryTestID", c.group);
    game::GameControl& game = StartClassic(3);
    Fail(game);
    // Sets the position directly instead of playing up to it. It has to happen before GiveUp,
    // which works out the price for the row.
    game.answer_count = c.answer_count;
    fail().GiveUp();
    Frames(1);
    EXPECT_EQ(row().price, c.price);
    EXPECT_EQ(Shown(row().retry15), c.price == 15);
    EXPECT_EQ(Shown(row().retry20), c.price == 20);
  }
}

TEST_F(FailPanelTest, TheFailureInterstitialComesAtMostEveryThirtySecondsAndNotOnLevelsOneToThree) {
  struct Case {
    int level;
    int secondsSinceLast;
    bool shown;
  };
  // The wait must exceed 30 s: 31 shows the ad and 30 does not. Level 3 stays without one even
  // after an hour, while level 5 with the same wait gets it.
  for (const Case& c : {Case{4, 31, true}, Case{4, 30, false}, Case{3, 3600, false}, Case{5, 3600, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.secondsSinceLast << " s");
    FreshStore();
    // The recording outlives the loop's fresh stores, so the previous case's entry has to be
    // removed by hand.
    ads->interstitials.clear();
    game::GameControl& game = StartClassic(c.level);
    Fail(game);
    // Starts the wait at a known moment, then moves the wall clock without running frames, so the
    // seconds that Fail took do not count.
    GameCommon::single->ResetGiveUpTime();
    engine::WallClock::Advance(c.secondsSinceLast);
    fail().GiveUp();
    Frames(1);
    EXPECT_EQ(ads->interstitials, c.shown ? std::vector<std::string>{"failed"} : std::vector<std::string>{});
    // A shown ad sets the count back to about 0; otherwise it still holds the 30 or 3600 s that
    // were advanced.
    EXPECT_EQ(GameCommon::single->CountGiveUpTime() < 2, c.shown) << "a shown interstitial restarts the wait";
  }
}

TEST_F(FailPanelTest, TheBackKeyLeavesTheFailureOpenAndPausesOnceTheRowShows) {
  game::GameControl& game = StartClassic(3);
  Fail(game);
  // The half second after the key gives a wrongly started closing time to finish, so the dialog
  // would be seen missing.
  PressBack();
  Seconds(0.5);
  EXPECT_TRUE(IsOpen(PanelId::failPanel)) << "only a choice closes it";
  fail().GiveUp();
  Seconds(0.5);
  PressBack();
  EXPECT_TRUE(IsOpen(PanelId::pausePanel));
}

TEST_F(FailPanelTest, HomeLeavesForTheStartScreen) {
  std::vector<std::string> targets;
  // Listens to the switcher that BuildLevelWithFailure adds; without that node the way home would
  // have nothing to announce the target.
  engine::Subscription sub =
      game::CutAnim::onEndAnimStart.Subscribe([&](const std::string& scene) { targets.push_back(scene); });
  game::MPlayerPrefs::SetInt("ThemeType", 0);
  game::GameControl& game = StartClassic(3);
  Fail(game);
  fail().GiveUp();
  Seconds(0.6);
  Press(*fail().Buttons, "Home");
  EXPECT_EQ(targets, std::vector<std::string>{"Start"});
}

TEST_F(FailPanelTest, TheAlternateContinueIsAVideoAndWithoutOneATimedToast) {
  game::NewGameControl& game = StartAlternate(3);
  Fail(game);
  FailPanel& panel = fail();
  EXPECT_FALSE(Shown(panel.ContinueGroup));
  EXPECT_FALSE(Shown(panel.CoinGroup));
  EXPECT_TRUE(Shown(panel.NewContinue));
  // The test sets up no video, so the button keeps its grey look and a press leads to the toast
  // instead of a continue.
  EXPECT_TRUE(Shown(panel.NewContinue->Find("Continue/Grey"))) << "no video: the grey look";
  Press(panel.node(), "NewContinue/Continue");
  ASSERT_TRUE(Shown(&panel.hintObject->node()));
  EXPECT_EQ(panel.hintObject->hintText->text, "No video right now. Try again later!");
  EXPECT_TRUE(IsOpen(PanelId::failPanel));
  // 1 s of display and 0.5 s of fade, with 0.1 s to spare.
  Seconds(1.6);
  EXPECT_FALSE(Shown(&panel.hintObject->node())) << "1 s, then the half-second fade";
}

TEST_F(FailPanelTest, TheVideoRewardContinuesTheAlternateLevelOnce) {
  game::NewGameControl& game = StartAlternate(3);
  Tap(OptionFor(game, true));
  Seconds(3.0);
  Fail(game);
  const std::string failed = game.questID;
  // Pauses the clock by hand, as it would be during a video, so the check below shows that the
  // reward sets it running again.
  game.SetTimePause();
  // Called twice as if the reward arrived double. The second call must change nothing: it would
  // otherwise read a further question and move the index past 3.
  fail().Relife_New();
  fail().Relife_New();
  EXPECT_EQ(Hearts(), 0);
  EXPECT_FALSE(game.timePause());
  EXPECT_NE(game.questID, failed);
  EXPECT_EQ(game.answer_count, 2);
  EXPECT_EQ(game::GameCommon::GetQuestionIndex_NewGameplay(), 3) << "one new question read";
  Seconds(kOptionsIn);
  Fail(game);
  // A second failure with no heart left: the video still continues the level, but the count has to
  // stop at 0.
  fail().Relife_New();
  EXPECT_EQ(Hearts(), 0) << "never below zero";
}

TEST_F(FailPanelTest, TheAlternateRetryIsFreeAndRestartsTheLevel) {
  RecordingServices services;
  // No coins at all, so a retry that charged anything could not go through.
  GameCommon::SetCoin(0);
  game::NewGameControl& game = StartAlternate(7);
  // Moves on to question 2, so that the return to question 1 after the retry can be seen.
  Tap(OptionFor(game, true));
  Seconds(3.0);
  Fail(game);
  Press(fail().node(), "GiveUp");
  Seconds(0.6);
  EXPECT_TRUE(Shown(fail().Buttons));
  EXPECT_EQ(row().retry20, nullptr) << "a free retry shows no price";
  // The value "7" is the level started above.
  EXPECT_NE(std::find(services.events().begin(), services.events().end(),
                      RecordedEvent{"LevelFailed_Model2", {{"Group_0", "7"}}}),
            services.events().end());
  Press(*fail().Buttons, "Retry");
  EXPECT_FALSE(Shown(fail().Buttons));
  EXPECT_EQ(game.answer_count, 1);
  EXPECT_EQ(Progress(game), "1 / 3");
  EXPECT_EQ(GameCommon::totalCoin(), 0);
}

// Every dialog talks to the level in play through one seam; each action, in each play, lands on that
// play's own rule.
TEST_F(FailPanelTest, EachDialogActionReachesTheLevelOfEitherPlay) {
  // What differs between the plays: the scene to open, which continue group to expect, and the
  // start screen that "home" leads to.
  struct Play {
    const char* scene;
    bool classic;
    const char* home;
  };
  struct Action {
    const char* what;
    std::function<void(game::LevelControl&, const Play&)> run;
  };
  // Both are second-theme scenes, matching the ThemeType of 1 stored below, so home has to end on
  // a start screen with a '2'.
  const Play plays[] = {{"Game2", true, "Start2"}, {"NewGame2", false, "NewStart2"}};
  const Action actions[] = {
      {"a tap on the right option is judged",
       [](game::LevelControl& level, const Play&) {
         Tap(OptionFor(level, true));
         EXPECT_TRUE(level.isAnswered);
         EXPECT_TRUE(level.isWin);
       }},
      {"the shop stops the clock while it shows",
       [](game::LevelControl& level, const Play&) {
         // The pause belongs to the shop's visibility: opening sets it and closing must lift it,
         // or the level would stand still afterwards.
         manager().OpenShopPanel();
         Seconds(0.5);
         EXPECT_TRUE(level.timePause());
         manager().CloseShopPanel();
         Seconds(0.5);
         EXPECT_FALSE(level.timePause());
       }},
      {"the failure shows this play's continues",
       [this](game::LevelControl& level, const Play& play) {
         Fail(level);
         EXPECT_EQ(Shown(fail().ContinueGroup), play.classic);
         EXPECT_EQ(Shown(fail().NewContinue), !play.classic);
       }},
      {"giving up hides the options",
       [this](game::LevelControl& level, const Play&) {
         Fail(level);
         Press(fail().node(), "GiveUp");
         Seconds(0.6);
         EXPECT_FALSE(Shown(&fail().node()));
         for (game::Option* option : level.OptionsList) EXPECT_FLOAT_EQ(Scale(option), 0.0f);
       }},
      {"home from the pause dialog goes to this play's start screen",
       [](game::LevelControl& level, const Play& play) {
         level.Back();
         Seconds(0.5);
         ASSERT_TRUE(IsOpen(PanelId::pausePanel));
         game::PausePanel::single->Back();
         // Long enough for the switcher to close, load and open, since the active scene is checked
         // here and not just the announced target.
         Seconds(3.0);
         EXPECT_EQ(engine::SceneManager::ActiveSceneName(), play.home);
       }},
  };
  game::MPlayerPrefs::SetInt("ThemeType", 1);
  for (const Play& play : plays) {
    // Each action gets a newly opened level, but the store is not renewed between rounds. A new
    // action that spends the heart could therefore change which continue a later classic failure
    // shows.
    for (const Action& action : actions) {
      SCOPED_TRACE(std::string(play.scene) + ": " + action.what);
      // Casting one branch to LevelControl& gives the conditional a common type; the two
      // controller classes on their own have none, and the other branch then converts to the base
      // by itself.
      game::LevelControl& level = play.classic ? static_cast<game::LevelControl&>(StartClassic(3, play.scene))
                                               : StartAlternate(3, play.scene);
      action.run(level, play);
    }
  }
}

}  // namespace
