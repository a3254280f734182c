/*
 * Checks how a screen size and a match factor become a canvas size. The table works on standalone
 * scalers; the last test goes through the shared main scaler, whose Apply passes the size on to
 * the scene roots. The expected numbers rest on a default reference of 1080 × 1920.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

struct ScaleCase {
  Vec2 screen;
  float match;
  Vec2 canvas;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << "screen " << c.screen.x << "x" << c.screen.y << " match " << c.match; }

class CanvasScalerTest : public ::testing::TestWithParam<ScaleCase> {};

// At match 0 the width sets the scale: 720 / 1080 = 2/3, so a 720 × 1560 screen gives a canvas of
// 1080 × 2340.
TEST_P(CanvasScalerTest, CanvasSizeFollowsTheMatchRule) {
  CanvasScaler s;
  s.screenSize = GetParam().screen;
  s.matchWidthOrHeight = GetParam().match;
  EXPECT_NEAR(s.CanvasSize().x, GetParam().canvas.x, 0.05f);
  EXPECT_NEAR(s.CanvasSize().y, GetParam().canvas.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScalerTest,
    ::testing::Values(ScaleCase{{1080, 1920}, 0, {1080, 1920}},
                      ScaleCase{{1080, 2340}, 0, {1080, 2340}},
                      ScaleCase{{720, 1560}, 0, {1080, 2340}},
                      // 3:4 tablet: r / 0.5625 = 1.33 fits the height (the factor is clamped to 1)
                      ScaleCase{{1536, 2048}, 1.3333f, {1440, 1920}},
                      ScaleCase{{1536, 2048}, 1.0f, {1440, 1920}},
                      // halfway in log space: scale = sqrt(2 × 1) on a 2160 × 1920 screen
                      ScaleCase{{2160, 1920}, 0.5f, {2160 / std::sqrt(2.0f), 1920 / std::sqrt(2.0f)}}));

TEST(CanvasScalerApply, ResizesTheCanvasAndTheLiveRoots) {
  Node& root = ui_test::LoadScene([](Node&) {});
  Screen::width = 1536;
  Screen::height = 2048;
  CanvasScaler& main = CanvasScaler::Main();
  main.matchWidthOrHeight = 1;
  main.Apply();
  EXPECT_NEAR(Scene::canvasSize.x, 1440, 0.01);
  EXPECT_NEAR(root.Size().x, 1440, 0.01);
  EXPECT_NEAR(SceneManager::PersistentScene().root().Size().y, 1920, 0.01);
  // Match 1 uses the height: 2048 / 1920 = 1.0667, and 1536 / 1.0667 = 1440.
  EXPECT_NEAR(main.ScaleFactor(), 2048.0f / 1920.0f, 1e-5);

  // At the reference size the scale is 1, so exact comparison works. Screen and the main scaler
  // are static and keep these values after the test.
  CanvasScaler::OnScreenResized(1080, 1920);
  main.matchWidthOrHeight = 0;
  main.Apply();
  EXPECT_EQ(Scene::canvasSize, (Vec2{1080, 1920}));
  EXPECT_EQ(root.Size(), (Vec2{1080, 1920}));
}

}  // namespace
