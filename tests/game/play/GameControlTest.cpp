/*
 * Plays the classic level screen under virtual time and checks its rules: level length, bank
 * position, option clicks, the clock, stored results and the way to the failure. A test gives a
 * bank, starts a level with a chosen category, then taps options and lets frames pass before it
 * reads the control, the store or the captured log. Bank and store must be set before the level
 * starts, because the first question is read at once. Waits matter throughout: options ignore
 * clicks until they are up, and the failure comes some time after the answer.
 */
#include <memory>
#include <set>

#include "LevelFixture.h"
#include "engine/ui/Image.h"
#include "game/ads/AdService.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "tests/game/analytics/RecordingAds.h"

using game::GameCommon;
using game::GameControl;

namespace {

// `StartLevel` may be called repeatedly in one test. Each call opens the scene again, while the
// store and the bank carry over, so positions and results continue from the level before.
class GameControlTest : public LevelFixture {
 protected:
  GameControl& StartLevel(const std::string& category, int level) {
    GameCommon::SetLevel(level);
    Open("Game2");
    // An `ASSERT_` macro returns without a value and so cannot be used in a function that returns
    // a reference.
    EXPECT_NE(GameControl::single, nullptr);
    // The level starts on the roll; the test picks the category in its place.
    game::PanelManager::single->CloseRollingPanel();
    Seconds(0.4);
    GameControl::single->InitTrivia(category);
    Seconds(kOptionsIn);
    return *GameControl::single;
  }
  /// Answers right and waits for the next question (or the level's end).
  void AnswerRight(GameControl& game) {
    // Three seconds cover both the pause after the answer and the next question's options, so
    // calls can follow each other directly.
    Tap(OptionFor(game, true));
    Seconds(3.0);
  }
};

// Levels 10 and 11 sit on either side of the step. At level 11 the questions run from "c0" to
// "c3", and the level, position, points and results are checked after the fourth answer.
TEST_F(GameControlTest, ALevelIsThreeQuestionsUpToLevelTenAndFourFromEleven) {
  for (const auto& [level, questions] : {std::pair{10, 3}, {11, 4}}) {
    SCOPED_TRACE(level);
    FreshStore();
    GiveBank("Animal", 40);
    GameControl& game = StartLevel("Animal", level);
    for (int q = 1; q <= questions; ++q) {
      EXPECT_EQ(Progress(game), std::to_string(q) + " / " + std::to_string(questions));
      EXPECT_EQ(game.questID, "c" + std::to_string(q - 1)) << "questions come in bank order";
      EXPECT_TRUE(game.isStart);
      AnswerRight(game);
    }
    EXPECT_EQ(GameCommon::level(), level + 1);
    EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), questions);
    EXPECT_EQ(GameCommon::GetCategoryPoint("Animal"), questions);
    for (int i = 0; i < questions; ++i) EXPECT_EQ(GameCommon::GetQuestionResult("Animal", i), 1);
  }
}

// The option keeps the record's text "right0", which answers are compared with; only the label
// gets a capital first letter. A multiset also catches an answer that is shown twice.
TEST_F(GameControlTest, OptionsAreTheRecordsAnswersShuffledWithTheLabelsUpperCased) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 1);
  std::multiset<std::string> shown;
  for (game::Option* option : game.OptionsList) {
    shown.insert(option->option);
    EXPECT_FLOAT_EQ(Scale(option), 1.0f);
  }
  EXPECT_EQ(shown, (std::multiset<std::string>{"right0", "wrong0a", "wrong0b", "wrong0c"}));
  EXPECT_EQ(OptionFor(game, true)->optionText->text, "Right0");
}

TEST_F(GameControlTest, ClicksBeforeTheOptionsHaveAppearedAreIgnored) {
  GiveBank("Animal", 40);
  GameCommon::SetLevel(1);
  Open("Game2");
  GameControl& game = *GameControl::single;
  game::PanelManager::single->CloseRollingPanel();
  Seconds(0.4);
  game.InitTrivia("Animal");
  // Well short of `kOptionsIn`, so the level is still refusing clicks.
  Seconds(0.2);
  EXPECT_FALSE(game.isStart);
  // Called directly, not tapped: an option that has not popped in yet has no area for a tap to
  // hit, and the guard would go untested.
  for (game::Option* option : game.OptionsList) option->OnPointerClick({});
  EXPECT_FALSE(game.isAnswered);
  Seconds(kOptionsIn);
  EXPECT_TRUE(game.isStart);
}

TEST_F(GameControlTest, AnExhaustedBankDrawsEachQuestionFromItsSliceOfTheBank) {
  // 30 questions, 4 per level at level 11: slices of 7, the second question from 7 to 13.
  GiveBank("Animal", 30);
  // A position equal to the bank's size means every record has been asked. From here on, 30 / 4 =
  // 7 records belong to each question of the level.
  game::MPlayerPrefs::SetInt("Animal_Index", 30);
  std::set<int> seen;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    engine::Random::Seed(seed);
    GameControl& game = StartLevel("Animal", 11);
    EXPECT_GE(game.index, 0);
    EXPECT_LT(game.index, 7);
    AnswerRight(game);
    EXPECT_GE(game.index, 7);
    EXPECT_LT(game.index, 14);
    // Only second questions are collected, so all values lie in 7 to 13 and any spread comes from
    // the draw.
    seen.insert(game.index);
  }
  EXPECT_GT(seen.size(), 1u) << "the draw varies";
  // Random draws leave the position alone, so the bank stays exhausted.
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 30);
}

// The stored result is 1 for a right answer, 2 for a wrong one and 0 for none. After a wrong tap
// just the tapped option and the right one stay visible, in red and green.
TEST_F(GameControlTest, AWrongAnswerShowsTheRightOneAndWaitsForOpenPanelsBeforeTheFailure) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  engine::LogCapture log;
  game::Option* wrong = OptionFor(game, false);
  Tap(wrong);
  EXPECT_TRUE(game.isAnswered);
  EXPECT_FALSE(game.isWin);
  EXPECT_EQ(GameCommon::GetQuestionResult("Animal", 0), 2);
  for (game::Option* option : game.OptionsList) {
    const bool shown = option == wrong || option->option == game.answer();
    EXPECT_FLOAT_EQ(Scale(option), shown ? 1.0f : 0.0f) << option->option;
  }
  EXPECT_EQ(OptionFor(game, true)->optionBtn->sprite, OptionFor(game, true)->green);
  EXPECT_EQ(wrong->optionBtn->sprite, wrong->red);

  // Opened while the failure is still pending; the three seconds that follow would otherwise be
  // enough for it to appear.
  game::PanelManager::single->OpenPausePanel();
  Seconds(3.0);
  EXPECT_FALSE(log.Contains(">>> 打开失败结算面板 <<<")) << "the failure waits for the pause panel";
  game::PanelManager::single->ClosePausePanel();
  Seconds(0.5);
  EXPECT_TRUE(log.Contains(">>> 打开失败结算面板 <<<"));
}

TEST_F(GameControlTest, TheClockCountsDownStandsStillWhilePausedAndTimesOut) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  engine::LogCapture log;
  Seconds(10.0);
  // Compared with itself after the pause, so the test does not depend on the exact tick the clock
  // has reached.
  const int shown = game.targetTime;
  EXPECT_LT(shown, 30);
  game.SetTimePause();
  Seconds(5.0);
  EXPECT_EQ(game.targetTime, shown);
  game.SetTimeContinue();
  // More than the time left on the clock, plus the wait before the failure.
  Seconds(40.0);
  EXPECT_EQ(game.targetTime, 0);
  EXPECT_TRUE(game.isAnswered);
  EXPECT_TRUE(log.Contains("Open Fail"));
  EXPECT_EQ(GameCommon::GetQuestionResult("Animal", 0), 0) << "a time-up writes no result";
  EXPECT_FLOAT_EQ(Scale(OptionFor(game, true)), 1.0f);
  EXPECT_FLOAT_EQ(Scale(OptionFor(game, false)), 0.0f);
}

TEST_F(GameControlTest, ARightAnswerCreditsTheSecondsLeftAfterTheNextTick) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  // Steps frame by frame to stop right after the tick to 25. The limit of 600 frames, ten seconds,
  // keeps a clock that stands still from hanging the test.
  for (int frame = 0; frame < 600 && game.targetTime > 25; ++frame) Frames(1);
  Tap(OptionFor(game, true));
  // Long enough for exactly one more tick, which takes 25 to 24 before the rest is credited.
  Seconds(1.1);
  EXPECT_EQ(game.restTime, 24);
}

TEST_F(GameControlTest, AQuestionThatFitsOneLineIsCentredOtherwiseLeftAligned) {
  auto& bank = game::GameData::language_CategoryDic["English"]["Mixed"];
  // The fields are id, picture, question, right answer and three wrong ones. The last two records
  // share one long text, so only the picture makes their layouts differ.
  bank = game::ContentLines::ParseRecords(
      "s\tNONE\tShort?\ta\tb\tc\td\n"
      "l\tNONE\tA question long enough that it cannot possibly stand on one line of this card at all?\ta\tb\tc\td\n"
      "p\tflag/fr\tA question long enough that it cannot possibly stand on one line of this card at all?\ta\tb\tc\td\n");
  struct Case {
    int index;
    engine::TextAnchor alignment;
    bool picture;
  };
  for (const Case& c : {Case{0, engine::TextAnchor::MiddleCenter, false}, Case{1, engine::TextAnchor::MiddleLeft, false},
                        Case{2, engine::TextAnchor::UpperLeft, true}}) {
    SCOPED_TRACE(c.index);
    // The stored position decides which record the level reads first, so each case gets its own
    // layout.
    game::MPlayerPrefs::SetInt("Mixed_Index", c.index);
    GameControl& game = StartLevel("Mixed", 1);
    ASSERT_EQ(game.index, c.index);
    EXPECT_EQ(game.QuestionText->alignment, c.alignment);
    EXPECT_EQ(game.Picture->node().activeSelf(), c.picture);
    EXPECT_FLOAT_EQ(game.QuestionText->node().rect().sizeDelta.y, c.picture ? 230.0f : 350.0f);
    if (c.picture) {
      EXPECT_FALSE(game.Picture->sprite.empty()) << "the flag loads";
    }
  }
}

// The recording spans all three levels, so the count is a running total: 0, 0, then 1 after level
// 3.
TEST_F(GameControlTest, TheInterstitialIsNeverAskedForAfterLevelsOneAndTwo) {
  const std::shared_ptr<AdRecording> ads = InstallRecordingAds();
  GiveBank("Animal", 40);
  for (int level = 1; level <= 3; ++level) {
    GameControl& game = StartLevel("Animal", level);
    for (int q = 0; q < 3; ++q) AnswerRight(game);
    EXPECT_EQ(ads->interstitials.size(), level <= 2 ? 0u : 1u) << "after level " << level;
  }
  // The service is shared by the whole process; without this the recorder would stay installed for
  // later tests.
  game::AdService::Install(nullptr);
}

TEST_F(GameControlTest, ADamagedNegativePositionStartsTheBankFromItsBeginning) {
  GiveBank("Animal", 40);
  game::MPlayerPrefs::SetInt("Animal_Index", -5);
  GameControl& game = StartLevel("Animal", 3);
  EXPECT_EQ(game.index, 0);
  EXPECT_EQ(game.questID, "c0");
}

// `InitTrivia` has already read once, so three reads have each had the chance to start a clock.
// Two running clocks would take 10 off in five seconds instead of 5.
TEST_F(GameControlTest, ASecondReadWithinHalfASecondKeepsOneClock) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  game.ReadQuestion();
  Seconds(0.2);
  game.ReadQuestion();
  Seconds(kOptionsIn);
  const int start = game.targetTime;
  Seconds(5.0);
  EXPECT_EQ(start - game.targetTime, 5) << "one tick per second";
}

// "c0" is answered and "c1" failed, so the continue shows "c2" while the level still stands at its
// second question.
TEST_F(GameControlTest, AContinueKeepsThePositionInTheLevelAndReadsTheNextQuestion) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  AnswerRight(game);
  Tap(OptionFor(game, false));
  Seconds(3.0);
  game.ReadQuestion();  // the failure panel's continue
  game.SetTimeContinue();
  Seconds(kOptionsIn);
  EXPECT_EQ(game.answer_count, 2);
  EXPECT_EQ(Progress(game), "2 / 3");
  EXPECT_EQ(game.questID, "c2");
  EXPECT_EQ(GameCommon::GetQuestionResult("Animal", 1), 2) << "the failed question keeps its result";
}

TEST_F(GameControlTest, APanelOpenedDuringTheTimeUpWaitDelaysTheFailure) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  engine::LogCapture log;
  // Stops on the very frame the time runs out, inside the wait before the failure; at most 3600
  // frames, one minute.
  for (int frame = 0; frame < 3600 && !game.isAnswered; ++frame) Frames(1);  // the clock runs out
  ASSERT_TRUE(game.isAnswered);
  game.Back();                          // the pause button in the two seconds before the failure
  Seconds(3.0);
  EXPECT_FALSE(log.Contains("Open Fail"));
  game::PanelManager::single->ClosePausePanel();
  Seconds(0.5);
  EXPECT_TRUE(log.Contains("Open Fail"));
}

// The same key is pressed twice: right after the wrong answer it must do nothing, and 1.6 seconds
// later it must open a panel and stop the clock.
TEST_F(GameControlTest, TheBackKeyWaitsForTheFailureTextThenPauses) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  Tap(OptionFor(game, false));
  engine::Input::PressBack();
  Frames(1);
  EXPECT_FALSE(game::PanelManager::single->activePanel) << "the failure text is animating";
  Seconds(1.6);
  engine::Input::PressBack();
  Frames(1);
  EXPECT_TRUE(game::PanelManager::single->activePanel);
  EXPECT_TRUE(game.timePause());
}

// The pause lasts only as long as the focus is away; one frame after its return the clock is free
// again.
TEST_F(GameControlTest, FocusLossPausesTheRunningQuestion) {
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal", 3);
  engine::Engine::SetFocused(false);
  Frames(1);
  EXPECT_TRUE(game.timePause());
  engine::Engine::SetFocused(true);
  Frames(1);
  EXPECT_FALSE(game.timePause());
}

}  // namespace
