#include <cmath>

#include <gtest/gtest.h>

#include <ostream>

#include "RenderFixture.h"
#include "engine/render/ScreenMapping.h"
#include "engine/render/TextTextureCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteInfo.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

/// A child of the root at `pos` (canvas units from the centre) with an Image of `rgb`.
Image& Box(Node& parent, const std::string& name, Vec2 pos, Vec2 size, unsigned rgb) {
  // The Image is returned by reference so that a scene builder can go on to set a sprite, a fill
  // or the alpha, or reach the new node through it.
  Node& n = parent.AddChild(name);
  n.rect().anchoredPosition = pos;
  n.rect().sizeDelta = size;
  Image& image = n.AddComponent<Image>();
  image.color = Color::Hex(rgb);
  return image;
}

class RendererTest : public RenderFixture {};

TEST_F(RendererTest, HeadlessDrawsNothingAndNeedsNoVideo) {
  ASSERT_TRUE(Begin(RenderMode::Headless, 1080, 1920));
  Load([](Scene& s) { Box(s.root(), "Red", {0, 0}, {500, 500}, 0xff0000); });
  // Load has already run one frame, so two have passed when framesDrawn is read.
  Engine::Tick(0.016f);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  EXPECT_EQ(Renderer::stats().framesDrawn, 0);
  EXPECT_FALSE(Renderer::SavePng((assets_ / "headless.png").string()));
}

TEST_F(RendererTest, OffscreenFrameShowsImagesAndText) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));  // half the design size: 0.5 px per unit
  Load([](Scene& s) {
    Box(s.root(), "Red", {-270, 480}, {200, 200}, 0xff0000);  // top-left quadrant, centred at (135, 240) px
    Node& label = s.root().AddChild("Label");
    label.rect().anchoredPosition = {0, -400};
    label.rect().sizeDelta = {1000, 200};
    Text& t = label.AddComponent<Text>();
    t.text = "Hello Quizzaro";
    t.fontSize = 80;
  });
  SDL_Surface* s = Shot("offscreen");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 540);
  EXPECT_EQ(Pixel(s, 0, 0).r, 0) << "outside every box stays the clear colour";
  const SDL_Color centre = Pixel(s, 135, 240);  // canvas (-270, 480) → px (135, 240)
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.g, 40);
  // The label's rect: canvas y -400 ± 100 → px 680 … 780.
  EXPECT_GT(Ink(s, {20, 680, 500, 100}, {0, 0, 0, 255}), 300) << "text has ink";
  // Rows 820 to 919 lie below the label's rect, which ends at 780, so this must be exactly zero.
  EXPECT_EQ(Ink(s, {20, 820, 500, 100}, {0, 0, 0, 255}), 0);
  SDL_FreeSurface(s);
}

// The GL renderer over EGL (or, where there is none, the software renderer it falls back to) draws the
// same frame, sprite, translucent dim and text, and a later software renderer still works.
TEST_F(RendererTest, TheGlPathDrawsWhatTheSoftwarePathDraws) {
  for (const bool gl : {true, false}) {
    SCOPED_TRACE(gl ? "gl" : "software");
    ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960, gl));
    Load([](Scene& s) {
      Image& logo = Box(s.root(), "Logo", {-270, 480}, {200, 200}, 0xffffff);
      logo.sprite = "demo/logo";
      Image& dim = Box(s.root(), "Dim", {270, 480}, {200, 200}, 0xffffff);
      dim.color.a = 0.5f;
      Node& label = s.root().AddChild("Label");
      label.rect().anchoredPosition = {0, -400};
      label.rect().sizeDelta = {1000, 200};
      label.AddComponent<Text>().text = "Hello Quizzaro";
    });
    SDL_Surface* s = Shot(gl ? "gl" : "software");
    ASSERT_NE(s, nullptr);
    const SDL_Color left = Pixel(s, 110, 240), right = Pixel(s, 160, 240);  // the sprite's two halves
    EXPECT_GT(left.r, 240);
    EXPECT_LT(left.g, 15);
    EXPECT_GT(right.g, 240);
    EXPECT_LT(right.b, 15);
    EXPECT_NEAR(Pixel(s, 405, 240).r, 128, 3);
    EXPECT_GT(Ink(s, {20, 680, 500, 100}, {0, 0, 0, 255}), 100) << "text has ink";
    SDL_FreeSurface(s);
    engine::Renderer::End();
  }
}

TEST_F(RendererTest, ATranslucentFillBlendsOverWhatIsBeneath) {
  // An opaque fill switches blending off for speed; the dimming box drawn after it must blend again.
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));
  Load([](Scene& s) {
    Box(s.root(), "White", {0, 0}, {1080, 1920}, 0xffffff);
    Image& dim = Box(s.root(), "Dim", {0, 0}, {1080, 1920}, 0x000000);
    dim.color.a = 0.5f;
  });
  SDL_Surface* s = Shot("dim");
  ASSERT_NE(s, nullptr);
  const SDL_Color c = Pixel(s, 270, 480);
  // Half-transparent black over white gives 255 × 0.5 = 127.5, and the tolerance of 3 allows for
  // rounding either way.
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_EQ(c.a, 255) << "the frame stays opaque";
  SDL_FreeSurface(s);
}

TEST_F(RendererTest, AWideSpriteIsDrawnWholeAndInOrder) {
  // A sprite wider than half the screen keeps its left half on the left (magenta) and right half on
  // the right (yellow).
  WriteSprite("demo/wide", 1000, 640);
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 1080, 1920));
  // A white image colour leaves the sprite's own colours unchanged. At one pixel per unit the card
  // covers x 40 to 1040, so its halves meet at 540 and the samples at 500 and 560 lie close to the
  // seam.
  Load([](Scene& s) { Box(s.root(), "Card", {0, 0}, {1000, 640}, 0xffffff).sprite = "demo/wide"; });
  SDL_Surface* s = Shot("wide");
  ASSERT_NE(s, nullptr);
  for (int x : {60, 200, 500}) {
    // Red is 255 in both halves, so only green and blue can tell them apart.
    const SDL_Color c = Pixel(s, x, 960);
    EXPECT_EQ(c.g, 0) << "magenta at x " << x;
  }
  for (int x : {560, 800, 1020}) {
    const SDL_Color c = Pixel(s, x, 960);
    EXPECT_GT(c.g, 200) << "yellow at x " << x;
  }
  SDL_FreeSurface(s);
}

TEST_F(RendererTest, SpriteIsDrawnRotatedWithItsNode) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));
  Load([](Scene& s) {
    Node& n = s.root().AddChild("Logo");
    n.rect().sizeDelta = {400, 400};
    n.rect().localRotation = 180.0f;  // magenta (left of the sprite) ends up on the right
    n.AddComponent<Image>().sprite = "demo/logo";
  });
  SDL_Surface* s = Shot("sprite");
  ASSERT_NE(s, nullptr);
  // The 400-unit sprite covers x 170 to 370, so 50 px to either side of the centre is the middle
  // of each half. Without the rotation the two colours would be swapped.
  const SDL_Color left = Pixel(s, 270 - 50, 480), right = Pixel(s, 270 + 50, 480);
  EXPECT_GT(left.g, 200) << "yellow on the left";
  EXPECT_GT(right.b, 200) << "magenta on the right";
  SDL_FreeSurface(s);
}

// A large texture rotated across a small screen overflowed the software rasteriser's arithmetic
// (the 720 x 1280 crash, or texels from the wrong place); every pixel must show its own half.
TEST_F(RendererTest, ALargeRotatedCardDrawsOnASmallScreen) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 720, 1280));
  constexpr float kSize = 1500, kDegrees = 23;
  Load([](Scene& s) {
    Node& n = s.root().AddChild("Card");
    n.rect().sizeDelta = {kSize, kSize};
    n.rect().localRotation = kDegrees;
    n.AddComponent<Image>().sprite = "demo/card";
  });
  SDL_Surface* s = Shot("card");
  ASSERT_NE(s, nullptr);
  const float c = std::cos(kDegrees * 3.14159265f / 180), sn = std::sin(kDegrees * 3.14159265f / 180);
  int checked = 0, wrong = 0;
  for (int y = 0; y < s->h; y += 8) {
    for (int x = 0; x < s->w; x += 8) {
      const Vec2 p = ScreenMapping::ScreenToCanvas({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      const float lx = c * p.x + sn * p.y, ly = -sn * p.x + c * p.y;  // back into the card's frame
      const float half = kSize / 2 - 8;
      if (std::fabs(lx) > half || std::fabs(ly) > half || std::fabs(lx) < 8) continue;
      const SDL_Color got = Pixel(s, x, y);
      const bool magenta = got.r > 200 && got.g < 60 && got.b > 200, yellow = got.r > 200 && got.g > 200 && got.b < 60;
      ++checked;
      if (lx < 0 ? !magenta : !yellow) ++wrong;
    }
  }
  EXPECT_GT(checked, 5000);
  EXPECT_EQ(wrong, 0) << "pixels showing the wrong half of the card";
  SDL_FreeSurface(s);
}

// One row of the fill table. The name becomes part of the PNG's file name and of the test's name,
// and GoogleTest accepts only letters, digits and underscores there.
struct FillCase {
  const char* name;
  FillMethod method;
  float amount;
  // Horizontal fills from the left for 0 and from the right for 1, Vertical from the bottom for 0
  // and from the top for 1. The radial cases use 0, which starts at the top.
  int origin;
  // Pixel offsets from the box centre (px) expected drawn and expected empty.
  SDL_Point drawn;
  SDL_Point empty;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillTest : public RendererTest, public ::testing::WithParamInterface<FillCase> {};

// The box covers x 170 to 370. For horizontal_left with an amount of 0.5 the fill ends at 270, so
// x 220 must be green and x 320 must still show the black clear colour.
TEST_P(FillTest, DrawsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));
  Load([&](Scene& s) {
    Image& image = Box(s.root(), "Fill", {0, 0}, {400, 400}, 0x00ff00);
    image.fillMethod = c.method;
    image.fillAmount = c.amount;
    image.fillOrigin = c.origin;
  });
  SDL_Surface* s = Shot(std::string("fill_") + c.name);
  ASSERT_NE(s, nullptr);
  EXPECT_GT(Pixel(s, 270 + c.drawn.x, 480 + c.drawn.y).g, 200) << c.name;
  EXPECT_LT(Pixel(s, 270 + c.empty.x, 480 + c.empty.y).g, 40) << c.name;
  SDL_FreeSurface(s);
}

// Offsets have y pointing down, so {0, 50} is below the centre. Three quarters clockwise from the
// top cover every quadrant except the top left, hence {-50, -50} as the empty point.
INSTANTIATE_TEST_SUITE_P(
    Methods, FillTest,
    ::testing::Values(FillCase{"horizontal_left", FillMethod::Horizontal, 0.5f, 0, {-50, 0}, {50, 0}},
                      FillCase{"horizontal_right", FillMethod::Horizontal, 0.5f, 1, {50, 0}, {-50, 0}},
                      FillCase{"vertical_bottom", FillMethod::Vertical, 0.5f, 0, {0, 50}, {0, -50}},
                      FillCase{"vertical_top", FillMethod::Vertical, 0.5f, 1, {0, -50}, {0, 50}},
                      // A quarter turn clockwise from the top: the top-right quadrant only.
                      FillCase{"radial_quarter", FillMethod::Radial360, 0.25f, 0, {50, -50}, {-50, -50}},
                      FillCase{"radial_three_quarters", FillMethod::Radial360, 0.75f, 0, {-50, 50}, {-50, -50}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(RendererTest, MaskClipsItsChildren) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));
  Load([](Scene& s) {
    Image& frame = Box(s.root(), "Frame", {0, 0}, {200, 200}, 0x0000ff);
    frame.node().AddComponent<Mask>().showMaskGraphic = false;
    // Unclipped, this child would reach x 70 to 470, while the frame ends at 320. The sample at
    // 370 is therefore black only if the mask cuts the child off.
    Box(frame.node(), "Big", {0, 0}, {800, 800}, 0xff0000);
  });
  SDL_Surface* s = Shot("mask");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(Pixel(s, 270, 480).r, 200) << "inside the mask";
  EXPECT_EQ(Pixel(s, 270, 480).b, 0) << "mask graphic hidden";
  EXPECT_EQ(Pixel(s, 270 + 100, 480).r, 0) << "outside the mask's 100 px";
  SDL_FreeSurface(s);
}

TEST_F(RendererTest, TextCacheHitsUntilTheTextChanges) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));
  Node& root = Load([](Scene& s) {
    Node& n = s.root().AddChild("Label");
    n.rect().sizeDelta = {800, 200};
    n.AddComponent<Text>().text = "Same text";
  });
  // Copied by value because the counters go on rising with later frames and the next check
  // compares against these numbers.
  const RenderStats first = Renderer::stats();
  EXPECT_EQ(first.textCacheMisses, 1);
  Engine::Tick(0.016f);
  const RenderStats second = Renderer::stats();
  // The counters are running totals, so a frame that finds its text in the cache leaves misses at
  // 1 and adds one hit.
  EXPECT_EQ(second.textCacheMisses, 1);
  EXPECT_EQ(second.textCacheHits, first.textCacheHits + 1);

  Text* t = root.Find("Label")->GetComponent<Text>();
  t->color = Color::Hex(0xff0000);  // colour is applied by tinting: still a hit
  Engine::Tick(0.016f);
  EXPECT_EQ(Renderer::stats().textCacheMisses, 1);
  t->text = "Other text";
  Engine::Tick(0.016f);
  EXPECT_EQ(Renderer::stats().textCacheMisses, 2);
}

// Layout may ask the size of any picture, and a curtain rests folded off the screen: neither decodes
// a picture into a texture until it is drawn on the screen.
TEST_F(RendererTest, PicturesAreDecodedWhenTheyComeOnScreen) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));
  const auto size = SpriteInfo::SizeOf("demo/card");
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->x, 1080);
  EXPECT_EQ(size->y, 1090);
  EXPECT_FALSE(Renderer::HasSprite("demo/card")) << "the size came from the file's header";
  Node& root = Load([](Scene& s) {
    Box(s.root(), "Curtain", {0, 2000}, {1080, 1090}, 0xffffff).sprite = "demo/card";  // above the screen
  });
  EXPECT_FALSE(Renderer::HasSprite("demo/card"));
  root.Find("Curtain")->rect().anchoredPosition = {0, 0};
  Engine::Tick(0.016f);
  EXPECT_TRUE(Renderer::HasSprite("demo/card"));
  SDL_Surface* s = Shot("curtain");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(Pixel(s, 100, 480).r, 240) << "drawn once on the screen";
  SDL_FreeSurface(s);
}

// A counter paying out is a new text every frame: the textures of its old values go once they hold
// more than the cache's budget, while a label drawn all along stays cached.
TEST_F(RendererTest, TextsThatChangeEveryFrameDoNotPileUp) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 1080, 1920));
  Node& root = Load([](Scene& s) {
    for (const char* name : {"Counter", "Title"}) {
      Node& n = s.root().AddChild(name);
      n.rect().anchoredPosition = {0, name[0] == 'C' ? 300.0f : -300.0f};
      n.rect().sizeDelta = {1000, 300};
      Text& t = n.AddComponent<Text>();
      t.text = "Level complete";
      t.fontSize = 120;
    }
  });
  Text* counter = root.Find("Counter")->GetComponent<Text>();
  const int64_t missesBefore = Renderer::stats().textCacheMisses;
  size_t oneFrame = 0;
  for (int i = 0; i < 600; ++i) {
    counter->text = "X " + std::to_string(1000 + i);
    Engine::Tick(0.016f);
    if (i == 0) oneFrame = Renderer::stats().textCacheBytes;
  }
  const RenderStats after = Renderer::stats();
  EXPECT_EQ(after.textCacheMisses, missesBefore + 600) << "the title was never drawn again from scratch";
  EXPECT_LE(after.textCacheBytes, oneFrame + TextTextureCache::kUnusedBudgetBytes);
}

TEST_F(RendererTest, OutlineIsDrawnAroundTheText) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960));
  Load([](Scene& s) {
    Node& n = s.root().AddChild("Label");
    n.rect().sizeDelta = {1000, 300};
    Text& t = n.AddComponent<Text>();
    t.text = "<color=#ff0000>I</color>";
    t.fontSize = 200;
    t.outlines[0] = {true, Color::Hex(0x00ff00), {8, -8}};
  });
  SDL_Surface* s = Shot("outline");
  ASSERT_NE(s, nullptr);
  int red = 0, green = 0;
  // This window of 140 by 160 pixels is centred on (270, 480), the middle of the label. Blended
  // edge pixels may fall in neither count, so the limits below are minimums.
  for (int y = 400; y < 560; ++y) {
    for (int x = 200; x < 340; ++x) {
      const SDL_Color c = Pixel(s, x, y);
      if (c.r > 200 && c.g < 60) ++red;
      if (c.g > 200 && c.r < 60) ++green;
    }
  }
  EXPECT_GT(red, 100) << "the tagged colour survives";
  EXPECT_GT(green, 50) << "the outline shows beside it";
  SDL_FreeSurface(s);
}

TEST(ScreenMapping, CanvasAndScreenRoundTrip) {
  Scene::canvasSize = {1080, 1920};
  Screen::width = 540;
  Screen::height = 960;
  EXPECT_FLOAT_EQ(ScreenMapping::Scale(), 0.5f);
  const Vec2 centre = ScreenMapping::CanvasToScreen({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 270);
  EXPECT_FLOAT_EQ(centre.y, 480);
  // The left edge works out as 270 - 540 × 0.5 = 0 and the top as 480 - 960 × 0.5 = 0, with y
  // changing sign.
  const Vec2 topLeft = ScreenMapping::CanvasToScreen({-540, 960});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  // Pixel (100, 700) is canvas (-340, -440), so both signs and the scale have to be undone
  // correctly.
  const Vec2 back = ScreenMapping::ScreenToCanvas({100, 700});
  const Vec2 again = ScreenMapping::CanvasToScreen(back);
  EXPECT_FLOAT_EQ(again.x, 100);
  EXPECT_FLOAT_EQ(again.y, 700);
  // The sizes are static and outlast this test, so the half size must not be left behind for
  // whatever runs next in the process.
  Screen::width = 1080;
  Screen::height = 1920;
}

}  // namespace
