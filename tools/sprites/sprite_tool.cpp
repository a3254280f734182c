// Draws the game's own UI sprites (spinner, circle, rounded panel) into PNG files at build time,
// so the package carries no third-party art for them.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// Coverage of a pixel by a shape given as a signed distance (negative inside), antialiased over 1 px.
float Coverage(float distance) { return std::fmin(1.0f, std::fmax(0.0f, 0.5f - distance)); }

bool Draw(const std::string& path, int w, int h, const std::function<float(float x, float y)>& alphaAt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  auto* px = static_cast<uint8_t*>(s->pixels);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = px + y * s->pitch + x * 4;
      const float a = alphaAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(255.0f * std::fmin(1.0f, std::fmax(0.0f, a))));
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) std::fprintf(stderr, "sprite_tool: cannot write %s: %s\n", path.c_str(), IMG_GetError());
  return ok;
}

float RoundedRect(float x, float y, float w, float h, float r) {
  const float qx = std::fabs(x - w / 2) - (w / 2 - r);
  const float qy = std::fabs(y - h / 2) - (h / 2 - r);
  const float outside = std::hypot(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f));
  return outside + std::fmin(std::fmax(qx, qy), 0.0f) - r;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sprite_tool OUTDIR\n");
    return 2;
  }
  const std::string out = argv[1];
  const float pi = 3.14159265f;
  bool ok = true;
  // A ring of eight dots of falling opacity: turned in 45° steps it reads as a spinner.
  ok &= Draw(out + "/spinner.png", 128, 128, [&](float x, float y) {
    float a = 0;
    for (int i = 0; i < 8; ++i) {
      const float angle = static_cast<float>(i) * pi / 4;
      const float cx = 64 + 44 * std::sin(angle), cy = 64 - 44 * std::cos(angle);
      const float d = std::hypot(x - cx, y - cy) - 13;
      a = std::fmax(a, Coverage(d) * (1.0f - static_cast<float>(i) * 0.11f));
    }
    return a;
  });
  ok &= Draw(out + "/circle.png", 128, 128, [](float x, float y) { return Coverage(std::hypot(x - 64, y - 64) - 63); });
  ok &= Draw(out + "/rounded.png", 256, 256, [](float x, float y) { return Coverage(RoundedRect(x, y, 256, 256, 48)); });
  ok &= Draw(out + "/ring.png", 128, 128, [](float x, float y) {
    const float d = std::hypot(x - 64, y - 64);
    return Coverage(std::fabs(d - 54) - 8);
  });
  return ok ? 0 : 1;
}
