#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <SDL.h>

#include "engine/render/SoftwareBlend.h"

using engine::SoftwareBlend;

namespace {

/// Every channel of every pixel a different value, alpha included.
SDL_Surface* Ramp(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const uint32_t v = static_cast<uint32_t>(x * 7 + y * 13);
      row[x] = ((v * 3) & 255) << 24 | (v & 255) << 16 | ((v * 5) & 255) << 8 | ((v * 11) & 255);
    }
  }
  return s;
}

// The frames of the software renderer look exactly as they did when SDL's software renderer blended
// its fills itself.
TEST(SoftwareBlend, MatchesSdlsBlendedFillByteForByte) {
  struct Case {
    SDL_Color color;
    SDL_Rect rect;
  };
  const Case cases[] = {
      {{0, 0, 0, 140}, {0, 0, 64, 48}},        // the dim under a dialog
      {{255, 255, 255, 1}, {5, 3, 20, 10}},
      {{43, 179, 163, 128}, {-10, -5, 40, 30}},  // partly outside: clipped
      {{200, 10, 90, 254}, {50, 40, 100, 100}},
      {{17, 34, 51, 64}, {70, 0, 5, 5}},       // wholly outside: nothing
  };
  for (const Case& c : cases) {
    SDL_Surface* ours = Ramp(64, 48);
    SDL_Surface* sdl = Ramp(64, 48);
    ASSERT_TRUE(SoftwareBlend::FillRect(ours, c.rect, c.color));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sdl);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRect(renderer, &c.rect);
    SDL_RenderFlush(renderer);
    EXPECT_EQ(std::memcmp(ours->pixels, sdl->pixels, static_cast<size_t>(ours->pitch) * ours->h), 0)
        << "alpha " << int(c.color.a) << " at " << c.rect.x << "," << c.rect.y;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
  }
}

TEST(SoftwareBlend, LeavesOtherFormatsToSdl) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
  EXPECT_FALSE(SoftwareBlend::FillRect(s, {0, 0, 8, 8}, {0, 0, 0, 128}));
  SDL_FreeSurface(s);
}

}  // namespace
