// The level screens keep their parts apart on every phone shape: nothing overlaps the question card,
// the answers or the booster band, and everything stays on the canvas.
#include "LevelFixture.h"
#include "engine/scene/Scene.h"

namespace {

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
    ExpectOnCanvas("Canvas/Back");
    ExpectOnCanvas("Canvas/Buttons");
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, LevelLayoutTest,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2340}, Shape{1440, 3120}, Shape{720, 1280}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
