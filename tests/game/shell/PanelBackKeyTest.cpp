// The back key in each kind of scene, and the level clock while panels are open.
#include <gtest/gtest.h>

#include <ostream>

#include "game/shell/PausePanel.h"
#include "game/shell/QuitPanel.h"
#include "tests/game/shell/PanelTestScene.h"

using game::PanelId;
using panel_test::Level;

namespace {

// Presses the back key in start screens, levels, profile pages and another scene, and checks which
// panel the manager records and whether the level clock runs. What the key does depends on the
// scene's name, so the tests load scenes by name. They often look twice: right after the tick of
// the press and again once the animations have run. This helper is the extra step of Load that
// adds the pause and quit dialogs from their real builders.
void AddShellDialogs(engine::Node& canvas, int themeId) {
  game::AddPausePanel(canvas, themeId);
  game::AddQuitPanel(canvas, themeId);
}

class BackKeyTest : public panel_test::PanelSceneTest {};

class StartScreenBackTest : public panel_test::PanelSceneTest, public ::testing::WithParamInterface<const char*> {};

// With the settings open the back key closes them; the next one asks to quit.
TEST_P(StartScreenBackTest, ClosesTheSettingsThenOpensTheQuitPanel) {
  Load(GetParam(), {PanelId::settingPanel}, Level::None, AddShellDialogs);
  manager->OpenSettingPanel();
  Run(0.4f);
  // Opening the setting panel plays a click of its own, so the list is emptied here; the later
  // count of 0 then shows that closing by the key is silent.
  TakeClicks();
  PressBack();
  // The manager drops the panel within the tick of the press, while the node and the mask hide
  // when their animations end, hence the wait before the next checks.
  EXPECT_EQ(Active(), nullptr);
  Run(0.4f);
  EXPECT_FALSE(Shown(PanelId::settingPanel));
  EXPECT_FALSE(manager->mask->node().activeSelf());
  EXPECT_EQ(TakeClicks(), 0);

  PressBack();
  EXPECT_EQ(Active(), &P(PanelId::quitPanel));
  EXPECT_EQ(TakeClicks(), 1);
  Run(0.4f);
  EXPECT_FLOAT_EQ(Scale(PanelId::quitPanel), 1.0f);
  EXPECT_FLOAT_EQ(MaskAlpha(), game::PanelManager::kMaskAlpha);
}

INSTANTIATE_TEST_SUITE_P(StartScenes, StartScreenBackTest,
                         ::testing::Values("Start", "Start2", "NewStart", "NewStart2"));

struct LevelScene {
  const char* scene;
  Level level;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const LevelScene& c, std::ostream* os) { *os << c.scene; }

class LevelBackTest : public panel_test::PanelSceneTest, public ::testing::WithParamInterface<LevelScene> {
 protected:
  void SetUp() override {
    PanelSceneTest::SetUp();
    Load(GetParam().scene, {}, GetParam().level, AddShellDialogs);
    // Closing a panel leaves the clock of a level that has not started stopped, so without this
    // the checks that the clock runs again would fail.
    level->isStart = true;
  }
};

// While the failure text animates the back key does nothing; afterwards it pauses the level.
TEST_P(LevelBackTest, WaitsForTheFailureTextThenPausesTheClock) {
  level->failText->active = true;
  PressBack();
  Run(0.4f);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(level->timePause());

  level->failText->active = false;
  PressBack();
  EXPECT_EQ(Active(), &P(PanelId::pausePanel));
  EXPECT_TRUE(level->timePause()) << "the pause panel stops the clock while it shows";
  Run(0.4f);
  EXPECT_TRUE(level->timePause());

  PressBack();
  EXPECT_FALSE(level->timePause());
  Run(0.4f);
  EXPECT_FALSE(Shown(PanelId::pausePanel));
  EXPECT_FALSE(level->timePause());
}

TEST_P(LevelBackTest, DoesNothingDuringTheTutorial) {
  level->others_isGuide = true;
  PressBack();
  Run(0.4f);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(Shown(PanelId::pausePanel));
}

TEST_P(LevelBackTest, APanelThatIsNotEasyToCloseStaysButTheClockRunsAgain) {
  game::Panel& pause = P(PanelId::pausePanel);
  pause.easytoClose = false;
  manager->OpenPausePanel();
  Run(0.4f);
  // Shows that the clock was stopped first; otherwise the last check could pass although the key
  // press changed nothing.
  ASSERT_TRUE(level->timePause());
  PressBack();
  Run(0.4f);
  EXPECT_EQ(Active(), &pause);
  EXPECT_FLOAT_EQ(Scale(PanelId::pausePanel), 1.0f);
  EXPECT_FALSE(level->timePause());
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBackTest,
                         ::testing::Values(LevelScene{"Game", Level::Classic}, LevelScene{"Game2", Level::Classic},
                                           LevelScene{"NewGame", Level::Alternate},
                                           LevelScene{"NewGame2", Level::Alternate}),
                         [](const auto& tp) { return std::string(tp.param.scene); });

struct ClockCase {
  const char* label;
  const char* scene;
  bool started;
  bool expertShownUnder;
  bool expectRunning;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.label; }

class ClockResumeTest : public panel_test::PanelSceneTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockResumeTest, ClosingTheTopPanel) {
  const ClockCase& c = GetParam();
  // The classic controller is loaded even for NewGame and Start, so those two cases differ from
  // the first one by the scene name alone.
  Load(c.scene, {PanelId::helpPanel, PanelId::expertPanel}, Level::Classic);
  level->isStart = c.started;
  manager->OpenHelpPanel();
  // Shown directly on its node and not through the manager, so the help panel stays the active one
  // that gets closed.
  if (c.expertShownUnder) P(PanelId::expertPanel).node().SetActive(true);
  Run(0.4f);
  // Stopped by hand, so a clock that runs after the close was restarted by CloseActivePanel.
  level->timePause(true);
  manager->CloseActivePanel();
  EXPECT_EQ(Active(), nullptr);
  EXPECT_EQ(!level->timePause(), c.expectRunning);
}

// The first case lets the clock run again; the other four change one input each, and that one
// change is enough to keep it stopped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockResumeTest,
    ::testing::Values(ClockCase{"StartedLevel", "Game", true, false, true},
                      ClockCase{"LevelNotStarted", "Game", false, false, false},
                      ClockCase{"ExpertPanelShownUnderneath", "Game", true, true, false},
                      ClockCase{"ClassicControllerOutsideItsScene", "NewGame", true, false, false},
                      ClockCase{"SceneWithoutClock", "Start", true, false, false}),
    [](const auto& tp) { return std::string(tp.param.label); });

TEST_F(BackKeyTest, IgnoredWhileTheEscapeFlagIsSet) {
  Load("Start", {PanelId::ratePanel}, Level::None, AddShellDialogs);
  manager->OpenRatePanel();
  Run(0.4f);
  game::GameCommon::single->escape = true;
  PressBack();
  Run(0.4f);
  EXPECT_EQ(Active(), &P(PanelId::ratePanel));
  game::GameCommon::single->escape = false;
  PressBack();
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(BackKeyTest, ProfileScreensUseTheirPageBack) {
  for (const char* scene : {"Profile", "Profile2"}) {
    Load(scene, {});
    int backs = 0;
    // Set after Load, because a load puts a new manager into the fixture.
    manager->pageBack = [&backs] { ++backs; };
    PressBack();
    EXPECT_EQ(backs, 1) << scene;
  }
}

TEST_F(BackKeyTest, OtherScenesIgnoreIt) {
  // The quit dialog is part of this scene, so a wrong open would be seen.
  Load("DailyChallenge", {}, Level::None, AddShellDialogs);
  PressBack();
  Run(0.4f);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(Shown(PanelId::quitPanel));
  EXPECT_EQ(TakeClicks(), 0);
}

}  // namespace
