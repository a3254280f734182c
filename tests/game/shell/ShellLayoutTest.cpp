/*
 * Loads small scenes on screens of different shapes and checks how the canvas, the camera and two
 * button groups adapt. A test sets the static screen size first, then loads a scene holding the
 * component under test, and ticks the engine by hand where the result needs time. Expected sizes
 * follow from a 1080x1920 design: taller screens keep its width, wider ones its height. Screen
 * size, scaler and measured canvas width are static state that outlives a scene, so the shared
 * fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "game/shell/CameraScript.h"
#include "game/shell/CanvasScale.h"
#include "game/shell/GameLayout.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using game::CameraScript;
using game::CanvasScale;
using game::GameLayout;

namespace {

// Each test picks a screen; the design screen and canvas come back afterwards.
class ScreenTest : public ::testing::Test {
 protected:
  // The match value is reset before Apply so that the scaler is recomputed with it. Width -1 means
  // not measured yet; a width left from an earlier test would stop the next canvas from measuring,
  // as CanvasWidthIsMeasuredOncePerRun shows.
  void TearDown() override {
    CanvasScaler::OnScreenResized(1080, 1920);
    CanvasScaler::Main().matchWidthOrHeight = 0;
    CanvasScaler::Main().Apply();
    CanvasScale::canvasWidth = -1;
  }
  // Only writes the two fields and does not notify the scaler, so tests call it before LoadScene.
  static void UseScreen(int w, int h) {
    Screen::width = w;
    Screen::height = h;
  }
};

struct CanvasCase {
  int w, h;
  float canvasWidth;
  float canvasHeight;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const CanvasCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class CanvasScaleTest : public ScreenTest, public ::testing::WithParamInterface<CanvasCase> {};

TEST_P(CanvasScaleTest, MeasuresTheFittedCanvasAfterATenthOfASecond) {
  const CanvasCase& c = GetParam();
  UseScreen(c.w, c.h);
  LogCapture log;
  ui_test::LoadScene([](Node& r) { r.AddComponent<CanvasScale>(); });
  EXPECT_NEAR(Scene::canvasSize.y, c.canvasHeight, 0.05f);
  // Four ticks reach 0.08 s, short of the 0.1 s delay; the three below reach 0.14 s, clear of
  // rounding around the limit.
  for (int i = 0; i < 4; ++i) Engine::Tick(0.02f);
  EXPECT_EQ(CanvasScale::canvasWidth, -1.0f) << "not before 0.1 s";
  for (int i = 0; i < 3; ++i) Engine::Tick(0.02f);
  EXPECT_NEAR(CanvasScale::canvasWidth, c.canvasWidth, 0.05f);
  EXPECT_EQ(log.Count("Kuang "), 1u);
}

// For 1440x3120 the scale is 1440 / 1080 = 1.333, so the height is 3120 / 1.333 = 2340. For the
// tablet it is 2048 / 1920 = 1.067, so the width is 1536 / 1.067 = 1440.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaleTest,
                         ::testing::Values(CanvasCase{1080, 1920, 1080, 1920}, CanvasCase{1080, 2340, 1080, 2340},
                                           CanvasCase{1440, 3120, 1080, 2340},
                                           // 3:4 tablet: fitted by height, so wider than the design
                                           CanvasCase{1536, 2048, 1440, 1920}));

TEST_F(ScreenTest, CanvasWidthIsMeasuredOncePerRun) {
  UseScreen(1536, 2048);
  LogCapture log;
  ui_test::LoadScene([](Node& r) { r.AddComponent<CanvasScale>(); });
  for (int i = 0; i < 10; ++i) Engine::Tick(0.02f);
  EXPECT_TRUE(log.Contains("Kuang 1440"));
  // This screen would measure 1080, so a width still at 1440 proves that the second component kept
  // the first result.
  UseScreen(1080, 1920);
  ui_test::LoadScene([](Node& r) { r.AddComponent<CanvasScale>(); });
  for (int i = 0; i < 10; ++i) Engine::Tick(0.02f);
  EXPECT_NEAR(CanvasScale::canvasWidth, 1440.0f, 0.01f) << "a later canvas leaves the first measure";
  EXPECT_EQ(log.Count("Kuang "), 1u);
}

TEST(CanvasScaleMatch, FitsWidthUpToNineBySixteen) {
  EXPECT_EQ(CanvasScale::MatchFor(1080, 1920), 0.0f);
  EXPECT_EQ(CanvasScale::MatchFor(1080, 2340), 0.0f);
  // 1081 / 1920 is 0.56302, about 0.0005 above the design ratio of 0.5625.
  EXPECT_EQ(CanvasScale::MatchFor(1081, 1920), 0.0f) << "within the 0.001 tolerance";
  // Past the tolerance the result is the screen ratio over the design ratio, here 1.333; it is not
  // clamped to 1.
  EXPECT_NEAR(CanvasScale::MatchFor(1536, 2048), 0.75f / 0.5625f, 1e-5f);
}

struct CameraCase {
  int w, h;
  float orthographicSize;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class CameraScriptTest : public ScreenTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(CameraScriptTest, DesignWidthAlwaysFits) {
  UseScreen(GetParam().w, GetParam().h);
  Node& root = ui_test::LoadScene([](Node& r) { r.AddComponent<CameraScript>(); });
  CameraScript* cam = root.GetComponent<CameraScript>();
  EXPECT_EQ(CameraScript::_instance, cam);
  EXPECT_NEAR(cam->orthographicSize, GetParam().orthographicSize, 1e-4f);
  const float r = static_cast<float>(GetParam().w) / static_cast<float>(GetParam().h);
  // Twice the orthographic size is the visible height, and times the aspect ratio it is the
  // visible width: 2 * 11.7 * 1080 / 2340 = 10.8, and 14.4 on the tablet.
  EXPECT_GE(2 * cam->orthographicSize * r, cam->devWidth - 1e-4f);
  // Resetting the engine drops the scene, and the static instance must not outlive it; cam is not
  // used after this.
  Engine::Reset();
  EXPECT_EQ(CameraScript::_instance, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraScriptTest,
                         ::testing::Values(CameraCase{1080, 1920, 9.6f}, CameraCase{1080, 2340, 11.7f},
                                           CameraCase{1536, 2048, 9.6f}));

struct ShiftCase {
  int w, h;
  float buttonsY, optionsY;  // from -600 and -300
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class GameLayoutTest : public ScreenTest, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(GameLayoutTest, TallScreensLiftTheGroups) {
  UseScreen(GetParam().w, GetParam().h);
  Node& root = ui_test::LoadScene([](Node& r) {
    Node& buttons = r.AddChild("Buttons");
    Node& options = r.AddChild("Options");
    // The x of 40 is there to show that the lift changes y alone.
    buttons.rect().anchoredPosition = {40, -600};
    options.rect().anchoredPosition = {0, -300};
    auto& layout = r.AddComponent<GameLayout>();
    layout.Buttons = &buttons;
    layout.Options = &options;
  });
  // Positions are read after one frame, with both group pointers already set by the scene setup.
  Engine::Tick(0.016f);
  EXPECT_NEAR(root.Find("Buttons")->rect().anchoredPosition.y, GetParam().buttonsY, 1e-3f);
  EXPECT_NEAR(root.Find("Options")->rect().anchoredPosition.y, GetParam().optionsY, 1e-3f);
  EXPECT_EQ(root.Find("Buttons")->rect().anchoredPosition.x, 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, GameLayoutTest,
                         ::testing::Values(ShiftCase{1080, 2340, -510, -210},  // both by 90
                                           ShiftCase{1440, 3120, -510, -210},  // the same canvas shape
                                           ShiftCase{1080, 1920, -600, -300}, ShiftCase{1536, 2048, -600, -300}));

}  // namespace
