/*
 * Builds the demo scene in an offscreen renderer, runs thirty more frames, saves the last one as a
 * PNG and checks the decoded pixels. A frame has to be drawn before SavePng is called, and the
 * pixel checks work on what the PNG gives back, not on the renderer's own memory.
 */
#include <gtest/gtest.h>

#include <set>

#include "RenderFixture.h"
#include "engine/render/DemoScene.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

class DemoSceneTest : public RenderFixture {};

TEST_F(DemoSceneTest, RendersEveryLanguageOffscreen) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 1080, 1920));
  Node& root = Load([](Scene& s) { BuildDemoScene(s); });
  const float before = root.Find("Logo")->rect().localRotation;
  for (int i = 0; i < 30; ++i) Engine::Tick(1.0f / 60.0f);
  EXPECT_NE(root.Find("Logo")->rect().localRotation, before) << "the tween runs";

  // Kept in the build tree so a person can look at it.
  const char* bin = std::getenv("QUIZZARO_BINARY_DIR");
  const std::string path = std::string(bin) + "/demo-scene.png";
  ASSERT_TRUE(Renderer::SavePng(path));
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(s->w, 1080);
  ASSERT_EQ(s->h, 1920);

  std::set<Uint32> colours;
  for (int y = 0; y < s->h; y += 7) {
    for (int x = 0; x < s->w; x += 7) {
      const SDL_Color c = Pixel(s, x, y);
      colours.insert((Uint32(c.r) << 16) | (Uint32(c.g) << 8) | c.b);
    }
  }
  EXPECT_GT(colours.size(), 50u) << "not blank";

  const SDL_Color bg{0x1e, 0x2a, 0x5a, 255};
  float y = 740;
  for (const auto& [language, line] : DemoLines()) {
    // Canvas y points up from the centre while pixel y points down from the top, so the line at y
    // 740 is centred on row 220. Its 70-row band starts at 185 and the next one at 263, which
    // leaves eight rows of gap.
    const int top = static_cast<int>(960 - y - 35);
    EXPECT_GT(Ink(s, {40, top, 1000, 70}, bg), 400) << language << " line has no ink";
    y -= 78;
  }
  // Between two lines there is only background.
  EXPECT_LT(Ink(s, {40, static_cast<int>(960 - 740 + 36), 1000, 4}, bg), 40);
  // The button and its label.
  EXPECT_GT(Ink(s, {200 + 540 - 220, 960 + 700 - 75, 440, 150}, bg), 40000);
  SDL_FreeSurface(s);
}

}  // namespace
