// Sprites decoded from memory: drawn by name like packaged ones, replaced, kept on a failed decode,
// removed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteInfo.h"

using namespace engine;

namespace {

class SpriteFromMemoryTest : public RenderFixture {
 protected:
  /// A PNG of one colour, encoded in memory.
  static std::vector<uint8_t> Png(int w, int h, SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // Room for the raw pixels plus 1024 bytes for PNG overhead, since the memory stream cannot
    // grow: 30 x 20 gets 3424 bytes.
    std::vector<uint8_t> bytes(static_cast<size_t>(w * h * 4 + 1024));
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // The final 0 leaves the stream open after saving, because its position is still needed to
    // learn the encoded length.
    EXPECT_EQ(IMG_SavePNG_RW(s, out, 0), 0);
    // The write position is the PNG's length; cutting the buffer there keeps the unused tail out
    // of the data handed to the decoder.
    bytes.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(s);
    return bytes;
  }
  /// One full-screen Image showing `sprite`.
  static void Show(const std::string& sprite) {
    Load([sprite](Scene& s) {
      Node& n = s.root().AddChild("Picture");
      // Larger than the screen on both axes, so the pixel at the centre lies well inside the
      // picture whatever the sprite's own proportions.
      n.rect().sizeDelta = {2000, 3000};
      n.AddComponent<Image>().sprite = sprite;
    });
  }
};

TEST_F(SpriteFromMemoryTest, AddedSpriteIsDrawnAndMeasuredByName) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 108, 192));
  const auto size = Renderer::AddSprite("mem:green", Png(30, 20, {0, 255, 0, 255}));
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, (Vec2{30, 20}));
  EXPECT_EQ(SpriteInfo::SizeOf("mem:green"), size);
  Show("mem:green");
  SDL_Surface* s = Shot("memory-sprite");
  ASSERT_NE(s, nullptr);
  // (54, 96) is the centre of the 108 x 192 screen. The limits leave room for small rounding in
  // scaling and blending, while still telling green from red.
  EXPECT_GT(Pixel(s, 54, 96).g, 200);
  EXPECT_LT(Pixel(s, 54, 96).r, 40);
  SDL_FreeSurface(s);
}

TEST_F(SpriteFromMemoryTest, SecondAddReplacesTheSpriteOfThatName) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 108, 192));
  ASSERT_TRUE(Renderer::AddSprite("mem:pic", Png(30, 20, {0, 255, 0, 255})));
  Show("mem:pic");
  // The replacement differs in both size and colour, so a stale size entry and a stale texture
  // would each be noticed.
  ASSERT_TRUE(Renderer::AddSprite("mem:pic", Png(8, 4, {255, 0, 0, 255})));
  EXPECT_EQ(SpriteInfo::SizeOf("mem:pic"), (Vec2{8, 4}));
  // Draws another frame of the same scene: the Image keeps its sprite name and must pick up the
  // new texture without a reload.
  Engine::Tick(0.016f);
  SDL_Surface* s = Shot("memory-replaced");
  ASSERT_NE(s, nullptr);
  EXPECT_GT(Pixel(s, 54, 96).r, 200) << "the new texture is drawn";
  EXPECT_LT(Pixel(s, 54, 96).g, 40);
  SDL_FreeSurface(s);
}

TEST_F(SpriteFromMemoryTest, UndecodableBytesLeaveTheNameAsItWas) {
  ASSERT_TRUE(Begin(RenderMode::Headless, 108, 192));
  ASSERT_TRUE(Renderer::AddSprite("mem:pic", Png(30, 20, {0, 255, 0, 255})));
  LogCapture log;
  // Has the RIFF and WEBP markers of a WebP file but no image data behind them, so it may be
  // recognised as a picture and still cannot be decoded.
  const std::vector<uint8_t> garbage{'R', 'I', 'F', 'F', 0, 1, 2, 3, 'W', 'E', 'B', 'P'};
  EXPECT_FALSE(Renderer::AddSprite("mem:pic", garbage));
  EXPECT_FALSE(Renderer::AddSprite("mem:pic", {}));
  // One message for the garbage and one for the empty buffer; neither failure may pass silently.
  EXPECT_EQ(log.Count("Cannot decode sprite mem:pic"), 2u);
  EXPECT_EQ(SpriteInfo::SizeOf("mem:pic"), (Vec2{30, 20}));
}

TEST_F(SpriteFromMemoryTest, RemovedSpriteIsGone) {
  ASSERT_TRUE(Begin(RenderMode::Headless, 108, 192));
  ASSERT_TRUE(Renderer::AddSprite("mem:pic", Png(30, 20, {0, 255, 0, 255})));
  Renderer::RemoveSprite("mem:pic");
  EXPECT_EQ(SpriteInfo::SizeOf("mem:pic"), std::nullopt);
  EXPECT_FALSE(Renderer::HasSprite("mem:pic")) << "a lookup that found nothing holds nothing";
}

TEST_F(SpriteFromMemoryTest, HeldOnlyByTheRendererItWasAddedTo) {
  ASSERT_TRUE(Begin(RenderMode::Headless, 108, 192));
  EXPECT_FALSE(Renderer::HasSprite("mem:pic"));
  ASSERT_TRUE(Renderer::AddSprite("mem:pic", Png(30, 20, {0, 255, 0, 255})));
  EXPECT_TRUE(Renderer::HasSprite("mem:pic"));
  // Ending the renderer must drop the sprite, and the second Begin below must not bring it back.
  Renderer::End();
  EXPECT_FALSE(Renderer::HasSprite("mem:pic"));
  ASSERT_TRUE(Begin(RenderMode::Headless, 108, 192));
  EXPECT_FALSE(Renderer::HasSprite("mem:pic"));
}

// A scene's packaged pictures are freed when it goes and load again when shown; added ones stay.
TEST_F(SpriteFromMemoryTest, ASceneChangeFreesPackagedSpritesButKeepsAddedOnes) {
  ASSERT_TRUE(Begin(RenderMode::Offscreen, 108, 192));
  ASSERT_TRUE(Renderer::AddSprite("mem:pic", Png(30, 20, {0, 255, 0, 255})));
  // Loading this scene brings in the packaged sprite by name; the next Show replaces the scene,
  // which is what frees it again.
  Show("demo/logo");
  EXPECT_TRUE(Renderer::HasSprite("demo/logo"));
  Show("mem:pic");  // the next scene
  EXPECT_FALSE(Renderer::HasSprite("demo/logo"));
  EXPECT_TRUE(Renderer::HasSprite("mem:pic"));
  Show("demo/logo");
  EXPECT_TRUE(Renderer::HasSprite("demo/logo"));
  SDL_Surface* shot = Shot("reloaded");
  ASSERT_NE(shot, nullptr);
  EXPECT_GT(Pixel(shot, 20, 96).r, 240) << "the reloaded sprite is drawn";
  SDL_FreeSurface(shot);
}

TEST_F(SpriteFromMemoryTest, NothingIsAddedBeforeTheRendererBegins) {
  LogCapture log;
  EXPECT_FALSE(Renderer::AddSprite("mem:pic", Png(4, 4, {0, 0, 0, 255})));
  EXPECT_TRUE(log.Contains("the renderer has not begun"));
}

}  // namespace
