#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "RenderFixture.h"
#include "engine/render/TexelCoverage.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

/// A picture of `w` × `h` texels: the left half see-through, the top right solid red, the bottom right
/// half-transparent green.
SDL_Surface* Quarters(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Rect left{0, 0, w / 2, h}, topRight{w / 2, 0, w - w / 2, h / 2}, bottomRight{w / 2, h / 2, w - w / 2, h - h / 2};
  SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 0, 0, 0, 0));
  SDL_FillRect(s, &topRight, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  SDL_FillRect(s, &bottomRight, SDL_MapRGBA(s->format, 0, 255, 0, 128));
  return s;
}

SDL_Surface* Filled(int w, int h, Uint8 alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
  return s;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

TEST(TexelCoverage, SplitsWherePiecesPay) {
  struct Case {
    const char* name;
    SDL_Surface* picture;
    bool split;        // pieces at all
    size_t wholes;     // expected pieces when it is one solid piece (0: not checked)
  };
  const Case cases[] = {
      {"solid large", Filled(600, 400, 255), true, 1},
      {"solid small", Filled(40, 40, 255), true, 1},
      {"translucent everywhere", Filled(600, 400, 128), false, 0},
      {"quarters small", Quarters(128, 128), false, 0},
      {"quarters large", Quarters(512, 512), true, 0},
  };
  for (const Case& c : cases) {
    const auto coverage = TexelCoverage::Of(c.picture);
    EXPECT_EQ(coverage.has_value(), c.split) << c.name;
    if (coverage && c.wholes) {
      ASSERT_EQ(coverage->pieces().size(), c.wholes) << c.name;
      const SDL_Rect& r = coverage->pieces()[0].texels;
      EXPECT_TRUE(coverage->pieces()[0].opaque) << c.name;
      EXPECT_EQ(r.w * r.h, c.picture->w * c.picture->h) << c.name;
    }
    SDL_FreeSurface(c.picture);
  }
}

TEST(TexelCoverage, PiecesSkipSeeThroughCellsAndMarkSolidOnes) {
  SDL_Surface* picture = Quarters(500, 500);  // cells do not divide 500: the last ones are cut
  const auto coverage = TexelCoverage::Of(picture);
  ASSERT_TRUE(coverage.has_value());
  long area = 0;
  const SDL_Rect solid{250, 0, 250, 250};
  for (const CoveragePiece& p : coverage->pieces()) {
    EXPECT_GE(p.texels.x, 224) << "nothing of the see-through half but the cell it shares";
    EXPECT_TRUE(Inside(p.texels, {0, 0, 500, 500}));
    if (p.opaque) {
      EXPECT_TRUE(Inside(p.texels, solid)) << "a solid piece holds only solid texels";
    }
    area += static_cast<long>(p.texels.w) * p.texels.h;
  }
  // Every texel with any ink is in exactly one piece: the right half plus the shared cell column.
  EXPECT_EQ(area, 276L * 500);
  SDL_FreeSurface(picture);
}

class TexelCoverageDrawTest : public RenderFixture {
 protected:
  static void SetUpTestSuite() {
    RenderFixture::SetUpTestSuite();
    SDL_Surface* s = Quarters(512, 512);
    IMG_SavePNG(s, (assets_ / "sprites" / "demo" / "quarters.png").string().c_str());
    SDL_FreeSurface(s);
  }
};

// Over a blue ground, the picture's see-through half shows the ground, its solid quarter its own red
// and its translucent quarter a mix; faded, the solid quarter blends too. Both renderers, also with the
// picture partly off the screen.
TEST_F(TexelCoverageDrawTest, APiecewiseCopyLooksLikeTheWholeOne) {
  struct Case {
    const char* name;
    bool gl;
    float alpha;
    float shift;  // canvas units to the right
  };
  const Case cases[] = {{"software", false, 1.0f, 0},  {"gl", true, 1.0f, 0},
                        {"software faded", false, 0.5f, 0}, {"gl faded", true, 0.5f, 0},
                        {"software partly off", false, 1.0f, 300}, {"gl partly off", true, 1.0f, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Begin(RenderMode::Offscreen, 540, 960, c.gl));  // 0.5 px per canvas unit
    Load([&](Scene& s) {
      Node& ground = s.root().AddChild("Ground");
      ground.rect().sizeDelta = {1080, 1920};
      ground.AddComponent<Image>().color = Color::Hex(0x0000ff);
      Node& n = s.root().AddChild("Quarters");
      n.rect().anchoredPosition = {c.shift, 0};
      n.rect().sizeDelta = {1024, 1024};  // 512 px: one texel a pixel
      Image& image = n.AddComponent<Image>();
      image.sprite = "demo/quarters";
      image.color.a = c.alpha;
    });
    SDL_Surface* s = Shot(std::string("quarters-") + c.name);
    ASSERT_NE(s, nullptr);
    const int left = 14 + static_cast<int>(c.shift / 2);  // the picture's left edge in px
    const SDL_Color clear = Pixel(s, left + 100, 480), solid = Pixel(s, left + 300, 300),
                    mixed = Pixel(s, left + 300, 650);
    EXPECT_EQ(clear.b, 255);
    EXPECT_EQ(clear.r, 0);
    EXPECT_NEAR(solid.r, 255 * c.alpha, 3);
    EXPECT_NEAR(solid.b, 255 * (1 - c.alpha), 3);
    EXPECT_NEAR(mixed.g, 128 * c.alpha, 4);
    EXPECT_NEAR(mixed.b, 255 - 128 * c.alpha, 4);
    SDL_FreeSurface(s);
    Renderer::End();
  }
}

}  // namespace
