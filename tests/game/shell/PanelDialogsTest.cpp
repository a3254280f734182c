// The pause and quit dialogs as their builders make them: buttons, clock, scene change, quitting.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PausePanel.h"
#include "game/shell/QuitPanel.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/analytics/RecordingServices.h"
#include "tests/game/shell/PanelTestScene.h"

using game::PanelId;
using panel_test::Level;

namespace {

// Loads scenes with the pause and quit dialogs from their real builders, taps their buttons and
// checks the clicks, the level clock, the scene change, the reports and the quit request. Child
// turns a panel and a path such as "Resume/Label" into the node to tap or read. A tap goes to the
// centre of the button's bounds and runs one tick, after which the manager has already dropped a
// closed panel; the panel itself hides later, so those checks follow a further run.
engine::Node& Child(const game::Panel& panel, const char* path) {
  engine::Node* node = panel.node().Find(path);
  if (!node) ADD_FAILURE() << "no " << path << " under " << panel.node().name();
  return *node;
}

class PausePanelTest : public panel_test::PanelSceneTest {
 protected:
  // The scene switcher goes beside the canvas, under the scene root. The level is marked as
  // started after the load, since the clock of one that has not started stays stopped when its
  // panel closes.
  void LoadLevel(const char* scene, Level kind) {
    Load(scene, {}, kind, [](engine::Node& canvas, int themeId) {
      game::AddPausePanel(canvas, themeId);
      game::AddCutAnim(canvas.parent()->AddChild("Switcher"));
    });
    level->isStart = true;
  }
};

TEST_F(PausePanelTest, ResumeButtonClosesThePanelAndTheClockRunsAgain) {
  LoadLevel("Game", Level::Classic);
  manager->OpenPausePanel();
  Run(0.4f);
  ASSERT_TRUE(level->timePause());
  TakeClicks();
  Tap(Child(P(PanelId::pausePanel), "Resume"));
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_EQ(Active(), nullptr);
  Run(0.4f);
  EXPECT_FALSE(Shown(PanelId::pausePanel));
  EXPECT_FALSE(level->timePause());
}

struct HomeCase {
  const char* scene;
  Level level;
  const char* startScreen;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.scene << " to " << c.startScreen; }

class PauseHomeTest : public PausePanelTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(PauseHomeTest, HomeButtonLeavesForTheStartScreenOfThePlay) {
  game::MPlayerPrefs::SetInt("ThemeType", 0);
  // Comes before the start screen is registered, because Load clears the scene registry and would
  // drop it.
  LoadLevel(GetParam().scene, GetParam().level);
  // The switcher only changes to scenes that exist: the start screen is a bare stand-in here.
  engine::SceneManager::Register(GetParam().startScreen, [](engine::Scene&) {});
  std::vector<std::string> targets;
  // Declared after targets, so it is destroyed before the vector that its lambda holds by
  // reference.
  engine::Subscription sub = game::CutAnim::onEndAnimStart.Subscribe([&](const std::string& s) { targets.push_back(s); });
  manager->OpenPausePanel();
  Run(0.4f);
  TakeClicks();
  Tap(Child(P(PanelId::pausePanel), "Home"));
  EXPECT_EQ(TakeClicks(), 1);
  // Comparing the whole list also proves that the change was announced once, within the tick of
  // the tap.
  EXPECT_EQ(targets, std::vector<std::string>{GetParam().startScreen});
}

INSTANTIATE_TEST_SUITE_P(Plays, PauseHomeTest,
                         ::testing::Values(HomeCase{"Game", Level::Classic, "Start"},
                                           HomeCase{"NewGame", Level::Alternate, "NewStart"}),
                         [](const auto& tp) { return std::string(tp.param.scene); });

class QuitPanelTest : public panel_test::PanelSceneTest {
 protected:
  void SetUp() override {
    PanelSceneTest::SetUp();
    Load("Start", {}, Level::None, [](engine::Node& canvas, int themeId) { game::AddQuitPanel(canvas, themeId); });
    game::GameCommon::SetCoin(1234);
    game::GameCommon::SetFame(56789);
  }
  // Compares names only: the amounts 1234 and 56789 from SetUp are not checked.
  bool Reported(const std::string& name) const {
    for (const RecordedEvent& e : services.events()) {
      if (e.name == name) return true;
    }
    return false;
  }
  // A member of the fixture, so it exists before SetUp loads the scene; mutable lets the const
  // Reported call events() on it.
  mutable RecordingServices services;
};

TEST_F(QuitPanelTest, YesReportsFameAndCoinsAndQuits) {
  manager->OpenQuitPanel();
  Run(0.4f);
  Tap(Child(P(PanelId::quitPanel), "Yes"));
  EXPECT_TRUE(Reported("Prestige"));
  EXPECT_TRUE(Reported("Coins"));
  EXPECT_TRUE(engine::Engine::quitRequested());
}

TEST_F(QuitPanelTest, NoClosesThePanel) {
  manager->OpenQuitPanel();
  Run(0.4f);
  TakeClicks();
  Tap(Child(P(PanelId::quitPanel), "No"));
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_EQ(Active(), nullptr);
  EXPECT_FALSE(engine::Engine::quitRequested());
  Run(0.4f);
  EXPECT_FALSE(Shown(PanelId::quitPanel));
}

// No punches first (after 0.16 s), yes after 0.22 s; both end at rest.
TEST_F(QuitPanelTest, ButtonsPunchInTurnWhenShown) {
  const engine::Node& yes = *game::QuitPanel::single->yesbtn;
  const engine::Node& no = *game::QuitPanel::single->nobtn;
  auto moved = [](const engine::Node& n) { return std::fabs(n.rect().localScale.x - 1.0f) > 1e-4f; };
  manager->OpenQuitPanel();
  // 0.19 s lies between the two delays of 0.16 and 0.22 s, so one button has moved and the other
  // has not. The next 0.06 s reach 0.25 s, past the second delay.
  Run(0.19f);
  EXPECT_TRUE(moved(no));
  EXPECT_FALSE(moved(yes));
  Run(0.06f);
  EXPECT_TRUE(moved(yes));
  Run(0.4f);
  EXPECT_FALSE(moved(no));
  EXPECT_FALSE(moved(yes));
}

TEST_F(QuitPanelTest, ClosingBeforeThePunchesLeavesNoneForTheNextShow) {
  const engine::Node& yes = *game::QuitPanel::single->yesbtn;
  const engine::Node& no = *game::QuitPanel::single->nobtn;
  manager->OpenQuitPanel();
  Run(0.05f);
  // Closes in 0.05 s, so the panel is gone at about 0.1 s, before the first punch is due at 0.16
  // s. Punches left waiting from this show could otherwise run together with those of the next
  // one.
  manager->ClosePanel(PanelId::quitPanel, 0.05f);
  Run(0.4f);
  manager->OpenQuitPanel();
  Run(0.6f);
  EXPECT_FLOAT_EQ(yes.rect().localScale.x, 1.0f) << "two punches at once end off their rest";
  EXPECT_FLOAT_EQ(no.rect().localScale.x, 1.0f);
}

TEST_F(QuitPanelTest, GoingToTheBackgroundReportsFameAndCoins) {
  engine::Engine::SetPaused(true);
  EXPECT_TRUE(Reported("Prestige"));
  EXPECT_TRUE(Reported("Coins"));
  // The pause is set through a static call, so it is undone here and not left to the next test.
  engine::Engine::SetPaused(false);
}

// The labels come from the UI text store of the current language.
TEST_F(PausePanelTest, LabelsComeFromTheTextStore) {
  // Written before Load, because the builders fill the labels while the scene is built.
  game::LanguageService::Strings["pause_resume"] = "Weiter";
  game::LanguageService::Strings["quit_no"] = "Nein";
  Load("Game", {}, Level::Classic, [](engine::Node& canvas, int themeId) {
    game::AddPausePanel(canvas, themeId);
    game::AddQuitPanel(canvas, themeId);
  });
  // The table is static, so it is emptied for later tests; the labels checked below keep the text
  // they got during the load.
  game::LanguageService::Strings.clear();
  EXPECT_EQ(Child(P(PanelId::pausePanel), "Resume/Label").GetComponent<engine::Text>()->text, "Weiter");
  EXPECT_EQ(Child(P(PanelId::quitPanel), "No/Label").GetComponent<engine::Text>()->text, "Nein");
}

}  // namespace
