// The level screens keep their parts apart on every phone and tablet shape: nothing overlaps the question card,
// the answers or the booster band, and everything stays on the canvas.
#include "LevelFixture.h"
#include "engine/scene/Scene.h"
#include "game/shell/CanvasScale.h"

namespace {

// Renderer size in pixels. It also names the test case.
struct Shape {
  int width;
  int height;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const Shape& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class LevelLayoutTest : public LevelFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    engine::Renderer::End();
    engine::RendererConfig config;
    config.width = GetParam().width;
    config.height = GetParam().height;
    config.assetsDir = engine::Paths::AssetsDir().string();
    engine::Renderer::Begin(config);
    GiveList("English", 30);
    GiveBank("Animal", 40);
    // The app measures its canvas width once, on the first screen; the counters and the clock place
    // themselves by it. Measure it for this screen shape as the app does.
    game::CanvasScale::canvasWidth = -1;
    Open("Game2");
    Seconds(0.2);
  }
  void TearDown() override {
    game::CanvasScale::canvasWidth = -1;
    LevelFixture::TearDown();
  }
  static engine::Rect Bounds(const std::string& path) {
    engine::Node* node = engine::SceneManager::FindNode(path);
    EXPECT_NE(node, nullptr) << path;
    return node ? node->WorldBounds() : engine::Rect{};
  }
  static void ExpectAbove(const std::string& upper, const std::string& lower) {
    const engine::Rect a = Bounds(upper), b = Bounds(lower);
    EXPECT_GE(a.y, b.y + b.height) << upper << " overlaps " << lower;
  }
  static void ExpectLeftOf(const std::string& left, const std::string& right) {
    const engine::Rect a = Bounds(left), b = Bounds(right);
    EXPECT_LE(a.x + a.width, b.x) << left << " overlaps " << right;
  }
  static void ExpectOnCanvas(const std::string& path) {
    const engine::Rect r = Bounds(path);
    const engine::Vec2 half = engine::Scene::canvasSize * 0.5f;
    EXPECT_LE(r.y + r.height, half.y + 0.5f) << path;
    EXPECT_GE(r.y, -half.y - 0.5f) << path;
  }
};

TEST_P(LevelLayoutTest, PartsStayApartAndOnTheCanvas) {
  for (const char* scene : {"Game2", "NewGame2"}) {
    SCOPED_TRACE(scene);
    Open(scene);
    Seconds(1.0);
    ExpectAbove("Canvas/ClockNormal/Clock", "Canvas/QuestionCard");
    ExpectAbove("Canvas/QuestionCard", "Canvas/Options/Option1");
    ExpectAbove("Canvas/Options/Option4", "Canvas/Buttons");
    // The coin counter sits on its high layer while the roll tour has not ended.
    const bool coinsHigh = engine::SceneManager::FindNode("Canvas/CoinHigh/CoinPanel") != nullptr;
    ExpectLeftOf("Canvas/Back", coinsHigh ? "Canvas/CoinHigh/CoinPanel" : "Canvas/CoinNormal/CoinPanel");
    ExpectOnCanvas("Canvas/Back");
    ExpectOnCanvas("Canvas/Buttons");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelLayoutTest,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2340}, Shape{1440, 3120}, Shape{720, 1280},
                                           Shape{1536, 2048}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
