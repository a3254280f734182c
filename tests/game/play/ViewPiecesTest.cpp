// The level screen's pieces under virtual time: option labels and the click rule, the clock's
// warning pulse, the failure text's flight, the bravo title, the toast, the hold tip, the finish
// panel, the countdown texts and the audio manager's switches.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/HintObject.h"
#include "game/play/classic/LevelPieces.h"
#include "game/play/classic/Option.h"
#include "game/play/classic/QuestionMark.h"
#include "game/play/classic/QuizFinish.h"
#include "game/play/classic/TimeFormat.h"
#include "game/play/classic/bravo.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CanvasScale.h"
#include "game/shell/ThemePanel.h"
#include "game/shell/UITheme.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/game/analytics/RecordingServices.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TestPaths.h"

using namespace game;
using engine::Engine;
using engine::Node;
using engine::Vec2;

namespace {

// Controllers whose judging only records: the click rule and the option's verdict are under test.
template <class Base>
class JudgeOnly : public Base {
 public:
  // Number of clicks the option let through to the controller.
  int checks = 0;
  bool verdict = false;
  // Marks the question answered, as a judged click must, so that a further click is refused, and
  // sets the result the option reads for its look and sound.
  void Check(Option&) override {
    ++checks;
    // Base is a template parameter, so its members are found only through this->.
    this->isAnswered = true;
    this->isWin = verdict;
  }
};

class ViewFixture : public ::testing::Test {
 protected:
  // The store is switched to memory before the language is written, so nothing reaches a real one.
  // The recording backend replaces the silent output after audio has begun.
  void SetUp() override {
    engine::Store::UseInMemory();
    MPlayerPrefs::SetLanguage("English");
    engine::Audio::Begin(engine::AudioOutput::Silent, test_support::BuiltAssets());
    engine::Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(sounds, true));
  }
  void TearDown() override {
    engine::SceneManager::UnloadAll();
    engine::Audio::End();
    // Tests point these statics at controllers on their own stack, so the pointers must not reach
    // the next test.
    GameControl::single = nullptr;
    NewGameControl::single = nullptr;
    engine::Input::Reset();
  }
  // Advances the engine in fixed steps. The 1e-4 margin absorbs float error in the running sum:
  // Run(0.16f) makes exactly 8 ticks of 0.02 and not a ninth.
  static void Run(float seconds, float step = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) Engine::Tick(step);
  }
  // Matches whole entries. Effects are recorded under their clip name and music as "music:" plus
  // the name.
  size_t Played(const std::string& clip) const { return static_cast<size_t>(std::count(sounds->begin(), sounds->end(), clip)); }

  // Shared with the backend, which the audio engine owns, so both sides can hold the list whatever
  // the order of their end.
  std::shared_ptr<std::vector<std::string>> sounds = std::make_shared<std::vector<std::string>>();
};

// --- Countdown texts ------------------------------------------------------------------------------

struct FormatCase {
  // The formatters have one signature, so a single table can cover all three.
  std::string (*format)(int);
  int seconds;
  const char* expected;
};

TEST(TimeFormatTest, TwoDigitsPerField) {
  // The largest field takes the overflow: 3725 s is 62:05 in minutes but 01:02:05 in hours, and
  // 90061 s is 25 hours or one day and one hour. A negative time shows as zero.
  const FormatCase cases[] = {
      {TimeFormat::FormatMinuteBase, 65, "01:05"},       {TimeFormat::FormatMinuteBase, 600, "10:00"},
      {TimeFormat::FormatMinuteBase, 0, "00:00"},        {TimeFormat::FormatMinuteBase, 3725, "62:05"},
      {TimeFormat::FormatMinuteBase, -5, "00:00"},       {TimeFormat::FormatHourBase, 3725, "01:02:05"},
      {TimeFormat::FormatHourBase, 14400, "04:00:00"},   {TimeFormat::FormatHourBase, 90061, "25:01:01"},
      {TimeFormat::FormatDayBase, 90061, "01:01:01:01"}, {TimeFormat::FormatDayBase, 59, "00:00:00:59"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(c.format(c.seconds), c.expected) << c.seconds;
}

// --- Option ---------------------------------------------------------------------------------------

TEST(UpperFirstCharTest, FirstCharacterOnlyByUnicodeCase) {
  // Covers accented Latin and Cyrillic letters, characters without case, the empty string and a
  // byte that is not valid UTF-8, which has to pass unchanged. That literal is split because
  // "\xffabc" would read a, b and c as further hex digits.
  const std::pair<std::string, std::string> cases[] = {
      {"paris", "Paris"},      {"Paris", "Paris"},    {"élan", "Élan"},          {"örs", "Örs"},
      {"яблоко", "Яблоко"},    {"đà Nẵng", "Đà Nẵng"}, {"1984 a", "1984 a"},      {"東京", "東京"},
      {"", ""},                {"a", "A"},            {"\xff" "abc", "\xff" "abc"}, {"ñu ñu", "Ñu ñu"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(Option::UpperFirstChar(in), out) << in;
}

class OptionTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    Node& root = ui_test::LoadScene([this](Node& r) { option = &BuildOption(r, "Option1", {0, 0}, 0); });
    (void)root;
    option->InitOption("élan");
  }
  // The option was built at the origin, so the tap hits it; the tick that follows lets the engine
  // handle the press.
  void Tap() {
    engine::Input::Tap({0, 0});
    Engine::Tick(0.02f);
  }
  Option* option = nullptr;
};

TEST_F(OptionTest, InitKeepsTheRecordTextAndShowsItCapitalised) {
  // Mark, flash and red sprite are set first, so that the checks below show InitOption undoing
  // them and not just the state of a new option.
  option->SetMark(true);
  option->ShowFlash();
  option->optionBtn->sprite = option->red;
  option->InitOption("élan");
  EXPECT_EQ(option->option, "élan") << "compared with the controller's answer as read";
  EXPECT_EQ(option->optionText->text, "Élan");
  EXPECT_EQ(option->optionBtn->sprite, option->blue);
  EXPECT_FALSE(option->hintMark->activeSelf());
  for (const auto& outline : option->optionText->outlines) EXPECT_EQ(outline.color, (engine::Color{0, 0.25f, 0.35f, 0.25f}));
}

TEST_F(OptionTest, SetRightTurnsGreenAndDropsTheFlash) {
  option->ShowFlash();
  EXPECT_TRUE(option->isFlashing());
  option->SetRight();
  EXPECT_EQ(option->optionBtn->sprite, option->green);
  EXPECT_FALSE(option->isFlashing());
  // The outline changes colour along with the sprite; InitOption puts the other one back.
  for (const auto& outline : option->optionText->outlines) EXPECT_EQ(outline.color, (engine::Color{0.35f, 0.1f, 0.25f, 0.25f}));
}

TEST_F(OptionTest, ClassicClicksCountOnlyWhileTheQuestionIsOpen) {
  RecordingServices services;
  JudgeOnly<GameControl> control;
  // Category and question id end up in the reported event, so they need known values.
  control.category = "Animal";
  control.questID = "1203";
  GameControl::single = &control;

  Tap();
  EXPECT_EQ(control.checks, 0) << "before the options are up";
  control.isStart = true;
  Tap();
  EXPECT_EQ(control.checks, 1);
  Tap();
  EXPECT_EQ(control.checks, 1) << "after the question is answered";
  // Three taps but one event: clicks that are refused are not reported either.
  ASSERT_EQ(services.events().size(), 1u);
  // The value joins the question id and the option text as read, not the capitalised text on show.
  // The key holds the category and 12 for question 1203.
  EXPECT_EQ(services.events()[0], (RecordedEvent{"Options", {{"Animal_gruop_12", "1203_élan"}}}));
}

TEST_F(OptionTest, AlternateClicksNeedStartedAndUnanswered) {
  JudgeOnly<NewGameControl> control;
  NewGameControl::single = &control;
  // The first tap comes before the start and the second after an answer, so each condition is
  // shown to block a click by itself.
  Tap();
  control.isStart = true;
  control.isAnswered = true;
  Tap();
  EXPECT_EQ(control.checks, 0);
  control.isAnswered = false;
  // Opened only now, so the line it finds belongs to the click that counted.
  engine::LogCapture log;
  Tap();
  EXPECT_EQ(control.checks, 1);
  EXPECT_TRUE(log.Contains(">>> Check(New) <<<"));
}

TEST_F(OptionTest, VerdictSetsLookAndSound) {
  AddAudioManager(option->node().scene()->root());
  // One tick for the audio manager to start before a clip is asked of it.
  Engine::Tick(0.02f);
  for (bool win : {true, false}) {
    // A new controller for each verdict, as the last one stays answered and would refuse the tap.
    JudgeOnly<GameControl> control;
    control.verdict = win;
    control.isStart = true;
    GameControl::single = &control;
    // Drops the music start and the previous verdict's clip, so the list can be compared as a
    // whole.
    sounds->clear();
    engine::LogCapture log;
    option->InitOption("élan");
    Tap();
    EXPECT_EQ(option->optionBtn->sprite, win ? option->green : option->red);
    EXPECT_EQ(*sounds, std::vector<std::string>{win ? "ins" : "fail"});
    EXPECT_TRUE(log.Contains(win ? "GREEN" : "RED"));
    // The controller ends with this pass, so the static must not keep its address.
    GameControl::single = nullptr;
  }
}

TEST_F(OptionTest, HintMarkShowsAndHides) {
  option->SetMark(true);
  EXPECT_TRUE(option->hintMark->activeSelf());
  option->SetMark(false);
  EXPECT_FALSE(option->hintMark->activeSelf());
}

// --- Clock ----------------------------------------------------------------------------------------

class ClockTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    ui_test::LoadScene([this](Node& r) {
      AddAudioManager(r);
      clock = &BuildClock(r, {100, 600}, 1);
    });
    // The audio manager starts the music on loading; only the clock's own sounds are of interest.
    sounds->clear();
  }
  float TextScale() const { return clock->text->node().rect().localScale.x; }
  Clock* clock = nullptr;
};

TEST_F(ClockTest, LastSecondsTurnRedAndPulseWithAlarmExceptAtZero) {
  struct Case {
    int t;
    bool red;
    bool alarm;
  };
  // 6 and 5 lie on either side of the warning limit. At 0 the number is still red and pulses, but
  // the alarm stays silent.
  for (const Case c : {Case{6, false, false}, Case{5, true, true}, Case{1, true, true}, Case{0, true, false}}) {
    sounds->clear();
    clock->SetClock(c.t);
    EXPECT_EQ(clock->text->text, std::to_string(c.t));
    EXPECT_EQ(clock->text->color, c.red ? (engine::Color{1, 0, 0, 1}) : engine::Color::White()) << c.t;
    // Eight ticks bring the pulse to its peak of 1.5, and the same time again brings it back to 1.
    Run(0.16f);
    EXPECT_FLOAT_EQ(TextScale(), c.red ? 1.5f : 1.0f) << c.t;
    EXPECT_EQ(Played("clarm"), c.alarm ? 1u : 0u) << c.t;
    Run(0.16f);
    EXPECT_FLOAT_EQ(TextScale(), 1.0f) << c.t;
  }
}

TEST_F(ClockTest, QuickTicksNeverLeaveTheNumberEnlarged) {
  clock->SetClock(5);
  // The next second arrives while the number is still growing. A pulse that took the current size
  // as its resting size would end above 1.
  Run(0.1f);
  clock->SetClock(4);
  Run(0.4f);
  EXPECT_FLOAT_EQ(TextScale(), 1.0f);
}

TEST_F(ClockTest, SortingMovesBetweenContainersInPlace) {
  // The clock hangs in one of three sorting containers, which makes the common root its
  // grandparent.
  Node& root = *clock->node().parent()->parent();
  EXPECT_EQ(clock->hideSorting->siblingIndex(), 0) << "drawn beneath the rest of its parent";
  EXPECT_LT(clock->normalSorting->siblingIndex(), clock->highSorting->siblingIndex());
  clock->SetHighSorting();
  EXPECT_EQ(clock->node().parent(), clock->highSorting);
  clock->SetHideSorting();
  EXPECT_EQ(clock->node().parent(), clock->hideSorting);
  clock->SetNormalSorting();
  EXPECT_EQ(clock->node().parent(), clock->normalSorting);
  // Changing the container must not move the clock: its anchored position is still the one it was
  // built with.
  EXPECT_EQ(clock->node().rect().anchoredPosition, (Vec2{100, 600}));
  EXPECT_EQ(clock->normalSorting->parent(), &root);
}

TEST_F(ViewFixture, ClockMovesAsideOnWideClassicCanvasesOnly) {
  // canvasWidth is static, so the old value is put back at the end for the tests that follow.
  const float savedWidth = CanvasScale::canvasWidth;
  struct Case {
    float width;
    bool classic;
    bool alternate;
    float x;
  };
  // An x of 0 means that the clock keeps the 50 it was built with. At width 1300 it moves to -0.23
  // * 1300 = -299, but not without a classic controller or when an alternate one is present as
  // well.
  const Case cases[] = {{1300, true, false, -0.23f * 1300}, {1134, true, false, 0}, {1300, false, false, 0},
                        {1300, true, true, 0}};
  for (const Case& c : cases) {
    JudgeOnly<GameControl> classic;
    JudgeOnly<NewGameControl> alternate;
    // Controllers and width are set before the scene loads, because the clock decides on its place
    // in its first tick.
    GameControl::single = c.classic ? &classic : nullptr;
    NewGameControl::single = c.alternate ? &alternate : nullptr;
    CanvasScale::canvasWidth = c.width;
    Clock* clock = nullptr;
    ui_test::LoadScene([&](Node& r) { clock = &BuildClock(r, {50, 660}, 0); });
    Engine::Tick(0.02f);  // Start
    EXPECT_FLOAT_EQ(clock->node().rect().anchoredPosition.x, c.x == 0 ? 50 : c.x) << c.width;
    EXPECT_FLOAT_EQ(clock->node().rect().anchoredPosition.y, 660);
    GameControl::single = nullptr;
    NewGameControl::single = nullptr;
  }
  CanvasScale::canvasWidth = savedWidth;
}

// --- Failure text ---------------------------------------------------------------------------------

class FailTextTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    // Supplies the two picture sizes directly, so the checks do not depend on image files; other
    // sprites have no known size.
    engine::SpriteInfo::SetSizeLookup([](const std::string& sprite) -> std::optional<Vec2> {
      if (sprite == "Language/English/Timeup") return Vec2{735, 161};
      if (sprite == "Language/English/incorrect") return Vec2{690, 162};
      return std::nullopt;
    });
    ui_test::LoadScene([this](Node& r) { fail = &BuildFailText(r); });
  }
  void TearDown() override {
    // The lookup is global and has to be removed for the next test.
    engine::SpriteInfo::SetSizeLookup(nullptr);
    ViewFixture::TearDown();
  }
  Vec2 Position() const { return fail->node().rect().anchoredPosition; }
  float Alpha() const { return fail->node().GetComponent<engine::CanvasGroup>()->alpha; }
  float Scale() const { return fail->node().rect().localScale.x; }
  FailTextAnim* fail = nullptr;
};

TEST_F(FailTextTest, PicturesOfTheLanguageAtTheirOwnSize) {
  fail->SetTimeUp();
  EXPECT_EQ(fail->textImg->sprite, "Language/English/Timeup");
  EXPECT_EQ(fail->textImg->node().rect().sizeDelta, (Vec2{735, 161}));
  fail->SetIncorrect();
  EXPECT_EQ(fail->textImg->sprite, "Language/English/incorrect");
  // The second picture differs in size from the first, so this also shows that the size is set
  // anew with each switch.
  EXPECT_EQ(fail->textImg->node().rect().sizeDelta, (Vec2{690, 162}));
}

TEST_F(FailTextTest, TextsSwitchOnlyWhenBothExist) {
  Node& timeout = fail->node().AddChild("TimeoutText");
  Node& incorrect = fail->node().AddChild("IncorrectText");
  // With only one of the two texts present, nothing is switched; hiding the single one could leave
  // no text at all.
  fail->timeout_text = &timeout.AddComponent<engine::Text>();
  fail->SetIncorrect();
  EXPECT_TRUE(timeout.activeSelf()) << "one text alone is left as it is";
  fail->incorrect_text = &incorrect.AddComponent<engine::Text>();
  fail->SetIncorrect();
  EXPECT_FALSE(timeout.activeSelf());
  EXPECT_TRUE(incorrect.activeSelf());
  fail->SetTimeUp();
  EXPECT_TRUE(timeout.activeSelf());
  EXPECT_FALSE(incorrect.activeSelf());
}

TEST_F(FailTextTest, DropsBouncesThenSwellsAndFades) {
  // An offset to the side, to show that the animation puts the text back on the centre line at its
  // start.
  fail->node().rect().anchoredPosition = {40, 0};
  fail->PlayAnim();
  EXPECT_TRUE(fail->active);
  EXPECT_EQ(Position(), (Vec2{0, 325}));
  EXPECT_EQ(Alpha(), 0.0f);
  // Still falling: the text is below its start and only partly faded in.
  Run(0.2f);
  EXPECT_LT(Position().y, 325.0f);
  EXPECT_GT(Alpha(), 0.3f);
  EXPECT_LT(Alpha(), 1.0f);
  // At 0.4 s it has landed at -180 with full opacity.
  Run(0.2f);
  EXPECT_EQ(Position(), (Vec2{0, -180}));
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // 0.88 s in all, just short of the end of the half-second hold, so the text must not have grown
  // yet.
  Run(0.48f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f) << "held for half a second after landing";
  // By 1.22 s the swell and the fade are both over, and the text has not moved from where it
  // landed.
  Run(0.34f);
  EXPECT_FLOAT_EQ(Scale(), 1.5f);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(Position(), (Vec2{0, -180}));
}

TEST_F(FailTextTest, ResetStopsARunningAnimation) {
  fail->PlayAnim();
  // The text has landed and its swell is still to come. The further second after the reset would
  // show it if the reset left that part running.
  Run(0.6f);
  fail->Reset();
  EXPECT_FALSE(fail->active);
  Run(1.0f);
  EXPECT_EQ(Position(), (Vec2{0, 325}));
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(Scale(), 1.0f);
}

// --- Bravo ----------------------------------------------------------------------------------------

TEST_F(ViewFixture, BravoTitleBySecondsLeft) {
  bravo* banner = nullptr;
  ui_test::LoadScene([&](Node& r) { banner = &BuildBravo(r); });
  EXPECT_FALSE(banner->node().activeSelf());
  // The banner is built hidden and is switched on before its title is set.
  banner->node().SetActive(true);
  // The values sit on both sides of each limit: 7 and 8 between good and great, 21 and 22 between
  // great and excellent.
  const std::pair<int, const char*> cases[] = {{0, "good"}, {7, "good"}, {8, "great"}, {21, "great"}, {22, "excellent"}, {30, "excellent"}};
  for (const auto& [seconds, picture] : cases) {
    banner->SetBravo(seconds);
    EXPECT_EQ(banner->title->sprite, std::string("Language/English/") + picture) << seconds;
  }
}

// --- Toast ----------------------------------------------------------------------------------------

class HintObjectTest : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    ui_test::LoadScene([this](Node& r) { hint = &BuildHintObject(r); });
  }
  bool Visible() const { return hint->node().activeSelf(); }
  float Alpha() const { return hint->groupCanvas->alpha; }
  HintObject* hint = nullptr;
};

TEST_F(HintObjectTest, HiddenAtFirstAndReachable) {
  EXPECT_FALSE(Visible());
  // The toast is reachable through its static pointer even though its node is inactive, so callers
  // can show it from hidden.
  EXPECT_EQ(HintObject::single, hint);
}

TEST_F(HintObjectTest, FadesAfterItsDelayThenHides) {
  hint->SetText("Not enough coins");
  hint->Show(1.0f);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(hint->hintText->text, "Not enough coins");
  // Just before the delay of 1 s ends, so the toast must still be fully opaque.
  Run(0.98f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // 1.24 s after showing, in the middle of the fade; 0.3 s later the node has been switched off.
  Run(0.26f);
  EXPECT_GT(Alpha(), 0.0f);
  EXPECT_LT(Alpha(), 1.0f);
  Run(0.3f);
  EXPECT_FALSE(Visible());
}

TEST_F(HintObjectTest, ShowingAgainRestartsInsteadOfStacking) {
  hint->Show(1.0f);
  // The first fade is under way, which is the state in which a second call could leave two fades
  // running.
  Run(1.2f);
  ASSERT_LT(Alpha(), 1.0f);
  hint->Show(1.0f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  Run(0.98f);
  EXPECT_TRUE(Visible()) << "the first fade would have hidden it by now";
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // 1.54 s after the second call, the same time after which a single toast is gone.
  Run(0.56f);
  EXPECT_FALSE(Visible());
  // The finished fade left the toast transparent, so showing it must also restore the opacity.
  hint->Show(0.5f);
  EXPECT_TRUE(Visible());
  EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "shown again from hidden at full opacity";
}

// --- Hold tip -------------------------------------------------------------------------------------

TEST_F(ViewFixture, HoldTipFadesOnACubicCurve) {
  QuestionMark* mark = nullptr;
  ui_test::LoadScene([&](Node& r) {
    Node& tip = r.AddChild("Tip");
    mark = &r.AddChild("Mark").AddComponent<QuestionMark>();
    mark->tips = &tip;
  });
  auto alpha = [&] { return mark->tips->GetComponent<engine::CanvasGroup>()->alpha; };
  Engine::Tick(0.25f);
  EXPECT_EQ(alpha(), 0.0f) << "hidden until held";
  mark->OnPointerDown({});
  // Steps of 0.25 are exact in binary, so four of them make exactly 1 s and the result can be
  // compared without tolerance.
  Run(1.0f, 0.25f);
  EXPECT_EQ(alpha(), 1.0f);
  mark->OnPointerUp({});
  // The opacity is the cube of the share of time left: 0.75 gives about 0.42, 0.5 gives 0.125 and
  // 0.25 about 0.016.
  for (float left : {0.75f, 0.5f, 0.25f}) {
    Engine::Tick(0.25f);
    EXPECT_NEAR(alpha(), left * left * left, 1e-5f);
  }
  Engine::Tick(0.25f);
  // One tick past the end of the fade, to show that the opacity stays at zero.
  Engine::Tick(0.25f);
  EXPECT_EQ(alpha(), 0.0f);
}

// --- Finish panel ---------------------------------------------------------------------------------

TEST_F(ViewFixture, FinishPanelPopsOverAShadeAndCloses) {
  QuizFinish* finish = nullptr;
  ui_test::LoadScene([&](Node& r) {
    Node& root = r.AddChild("QuizFinish");
    finish = &root.AddComponent<QuizFinish>();
    // Shade and panel are assigned while the scene is being built, so they are in place before the
    // first tick.
    finish->zheim = ui_test::Box(root, "Shade", {0, 0}, {1080, 1920}).GetComponent<engine::Image>();
    finish->panel = &ui_test::Box(root, "Panel", {0, 0}, {800, 600});
  });
  EXPECT_EQ(QuizFinish::_instance, finish);
  EXPECT_EQ(finish->zheim->color, (engine::Color{0, 0, 0, 0.6f}));
  // Sixteen ticks of 0.02 s, enough for the panel to reach full size; closing is given the same
  // time.
  Run(0.32f);
  EXPECT_FLOAT_EQ(finish->panel->rect().localScale.x, 1.0f);
  finish->Close();
  Run(0.32f);
  EXPECT_FLOAT_EQ(finish->panel->rect().localScale.x, 0.0f);
  // Closing clears the shade as well as shrinking the panel, and only then is the whole node
  // switched off.
  EXPECT_EQ(finish->zheim->color, engine::Color::Clear());
  EXPECT_FALSE(finish->node().activeSelf());
}

// --- Audio manager --------------------------------------------------------------------------------

TEST_F(ViewFixture, AudioManagerWritesSwitchesAndStartsTheMusic) {
  UITheme::SetUItheme(0);
  ui_test::LoadScene([](Node& r) { AddAudioManager(r); });
  // The store starts without these keys, so the manager itself wrote both switches as on.
  EXPECT_EQ(MPlayerPrefs::GetInt("Sound"), 1);
  EXPECT_EQ(MPlayerPrefs::GetInt("Music"), 1);
  EXPECT_EQ(Played("music:music"), 1u);
  ASSERT_NE(AudioManager::single, nullptr);
  AudioManager::single->PlayClick();
  EXPECT_EQ(Played("click"), 1u);
}

TEST_F(ViewFixture, EachThemeHasItsMusicAndChoosingAThemeSwitchesIt) {
  // Chosen before the scene loads, because the manager picks its music when it starts.
  UITheme::SetUItheme(1);
  ThemePanel* panel = nullptr;
  ui_test::LoadScene([&](Node& r) {
    AddAudioManager(r);
    panel = &AddThemePanel(r, 1);
  });
  // The music started since the last look, without the backend's stops in between.
  auto started = [&] {
    std::vector<std::string> music;
    for (const std::string& call : *sounds) {
      if (call.rfind("music:", 0) == 0) music.push_back(call);
    }
    // Cleared on each look, so the next one sees only what was started after it.
    sounds->clear();
    return music;
  };
  EXPECT_EQ(started(), std::vector<std::string>{"music:music2"}) << "theme id 1 starts with its own music";
  panel->SetTheme(0);
  EXPECT_EQ(started(), std::vector<std::string>{"music:music"});
  AudioManager& audio = *AudioManager::single;
  audio.SwitchMusic();
  // The choice is kept although nothing plays: switching the music on below starts this theme's
  // piece and not the earlier one.
  panel->SetTheme(1);
  EXPECT_TRUE(started().empty()) << "with the music off a theme change stays silent";
  audio.SwitchMusic();
  EXPECT_EQ(started(), std::vector<std::string>{"music:music2"}) << "switching on plays the chosen theme's music";
}

TEST_F(ViewFixture, SoundOffSilencesEveryClip) {
  // Written before the manager exists, which must leave stored switches alone and not set them
  // back to on.
  MPlayerPrefs::SetInt("Sound", 0);
  MPlayerPrefs::SetInt("Music", 0);
  ui_test::LoadScene([](Node& r) { AddAudioManager(r); });
  AudioManager& audio = *AudioManager::single;
  for (const std::string* clip : {&audio.click, &audio.fail, &audio.clarm, &audio.excellent}) audio.PlaySound(*clip);
  // The static call names the clip by its member, with no manager passed in; it has to obey the
  // switch too.
  AudioManager::Play(&AudioManager::ins);
  EXPECT_TRUE(sounds->empty()) << "no music either while \"Music\" is 0";
  audio.SwitchSound();
  EXPECT_EQ(MPlayerPrefs::GetInt("Sound"), 1);
  audio.PlayClick();
  // The list was empty until now and the music is still off, so the click is its only entry.
  EXPECT_EQ(*sounds, std::vector<std::string>{"click"});
}

TEST_F(ViewFixture, SwitchesFlipAndLog) {
  UITheme::SetUItheme(0);
  ui_test::LoadScene([](Node& r) { AddAudioManager(r); });
  AudioManager& audio = *AudioManager::single;
  sounds->clear();
  engine::LogCapture log;
  audio.SwitchMusic();
  EXPECT_EQ(MPlayerPrefs::GetInt("Music"), 0);
  EXPECT_TRUE(log.Contains("stop bgm"));
  audio.SwitchMusic();
  EXPECT_EQ(MPlayerPrefs::GetInt("Music"), 1);
  EXPECT_TRUE(log.Contains("play bgm"));
  // The first stop is from switching off. Switching on stops whatever may be playing before it
  // starts the music, which gives the second stop.
  EXPECT_EQ(*sounds, (std::vector<std::string>{"stop", "stop", "music:music"}));
  // With the key gone, the switch is read as on, so flipping it stores 0.
  MPlayerPrefs::DeleteKey("Sound");
  audio.SwitchSound();
  EXPECT_EQ(MPlayerPrefs::GetInt("Sound"), 0) << "an absent switch counts as on";
  EXPECT_TRUE(log.Contains("sound : 0"));
}

TEST_F(ViewFixture, OneAudioManagerAcrossScenes) {
  UITheme::SetUItheme(0);
  // Scene names registered by earlier tests are dropped, so that only A and B are known here.
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("A", [](engine::Scene& s) { AddAudioManager(s.root()); });
  engine::SceneManager::Register("B", [](engine::Scene& s) { AddAudioManager(s.root()); });
  engine::SceneManager::LoadScene("A");
  Engine::Tick(0.02f);
  AudioManager* first = AudioManager::single;
  ASSERT_NE(first, nullptr);
  engine::SceneManager::LoadScene("B");
  // Two ticks give the second scene's copy time to start, find the first manager and be removed
  // before the count.
  Engine::Tick(0.02f);
  Engine::Tick(0.02f);
  EXPECT_EQ(AudioManager::single, first) << "the copy of the second scene destroyed itself";
  std::vector<AudioManager*> live;
  // The survivor lives in the persistent scene and a leftover copy would be in the active one, so
  // both are searched into one list.
  engine::SceneManager::PersistentScene().root().GetComponentsInChildren(live);
  engine::SceneManager::ActiveScene()->root().GetComponentsInChildren(live);
  EXPECT_EQ(live.size(), 1u);
  EXPECT_EQ(Played("music:music"), 1u) << "the music is not restarted by the copy";
}

TEST_F(ViewFixture, EveryClipOfTheSetIsPackaged) {
  // No scene is needed: a plain object already carries the clip names, and each must match a sound
  // file in the built assets.
  AudioManager audio;
  for (const std::string* clip : {&audio.bgm, &audio.bgm2, &audio.playbtnclick, &audio.click, &audio.fail, &audio.hint,
                                  &audio.speciallevel, &audio.getcoin, &audio.ins, &audio.outs, &audio.levelclear,
                                  &audio.boxopen, &audio.clarm, &audio.tongguan, &audio.good, &audio.great,
                                  &audio.excellent}) {
    EXPECT_TRUE(std::filesystem::exists(test_support::BuiltAssets() + "/sounds/" + *clip + ".ogg")) << *clip;
  }
}

// --- Builders -------------------------------------------------------------------------------------

TEST_F(ViewFixture, BuiltPiecesUseDrawnSpritesInBothThemes) {
  for (int theme : {0, 1}) {
    std::vector<engine::Image*> images;
    ui_test::LoadScene([&](Node& r) {
      BuildOption(r, "Option", {0, 0}, theme);
      BuildClock(r, {0, 600}, theme);
      BuildBravo(r);
      BuildHintObject(r);
    });
    // Passing true takes in inactive nodes as well; the bravo banner and the toast are built
    // hidden and would be missed otherwise.
    engine::SceneManager::ActiveScene()->root().GetComponentsInChildren(images, true);
    Option* option = engine::SceneManager::ActiveScene()->root().GetComponentInChildren<Option>(true);
    // An option shows one of its three sprites at a time, so the images alone would not reveal all
    // of them.
    std::vector<std::string> sprites = {option->blue, option->red, option->green};
    for (engine::Image* image : images) {
      // An image without a sprite name has no file to look for.
      if (!image->sprite.empty()) sprites.push_back(image->sprite);
    }
    for (const std::string& sprite : sprites) {
      EXPECT_TRUE(std::filesystem::exists(test_support::BuiltAssets() + "/sprites/" + sprite + ".png")) << theme << " " << sprite;
    }
  }
}

}  // namespace
