// Draws the game's own UI sprites into PNG files at build time, so the package carries no
// third-party art for them: the spinner, circle, rounded panel and ring (white masks tinted by the
// images that show them) and the coloured pieces of the level screen in both themes.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

struct Rgba {
  float r = 1, g = 1, b = 1, a = 0;
};

Rgba Hex(unsigned rgb, float a = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, a};
}

// `top` painted over `under` (straight alpha).
Rgba Over(Rgba under, Rgba top) {
  const float a = top.a + under.a * (1 - top.a);
  if (a <= 0) return {};
  auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, c.a * std::clamp(a, 0.0f, 1.0f)}; }

Rgba MixColor(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Coverage of a pixel by a shape given as a signed distance (negative inside), antialiased over 1 px.
float Coverage(float distance) { return std::fmin(1.0f, std::fmax(0.0f, 0.5f - distance)); }

bool DrawRgba(const std::string& path, int w, int h, const std::function<Rgba(float x, float y)>& colorAt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  auto* px = static_cast<uint8_t*>(s->pixels);
  auto byte = [](float v) { return static_cast<uint8_t>(std::lround(255.0f * std::clamp(v, 0.0f, 1.0f))); };
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = px + y * s->pitch + x * 4;
      const Rgba c = colorAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      p[0] = byte(c.r);
      p[1] = byte(c.g);
      p[2] = byte(c.b);
      p[3] = byte(c.a);
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) std::fprintf(stderr, "sprite_tool: cannot write %s: %s\n", path.c_str(), IMG_GetError());
  return ok;
}

// A white mask: the image's colour tints it.
bool Draw(const std::string& path, int w, int h, const std::function<float(float x, float y)>& alphaAt) {
  return DrawRgba(path, w, h, [&](float x, float y) { return Rgba{1, 1, 1, alphaAt(x, y)}; });
}

// Signed distance to a w × h rounded rectangle whose top-left corner is at (x0, y0).
float RoundedRect(float x, float y, float x0, float y0, float w, float h, float r) {
  const float qx = std::fabs(x - x0 - w / 2) - (w / 2 - r);
  const float qy = std::fabs(y - y0 - h / 2) - (h / 2 - r);
  const float outside = std::hypot(std::fmax(qx, 0.0f), std::fmax(qy, 0.0f));
  return outside + std::fmin(std::fmax(qx, qy), 0.0f) - r;
}

float RoundedRect(float x, float y, float w, float h, float r) { return RoundedRect(x, y, 0, 0, w, h, r); }

float CircleDistance(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

// Share of a pixel's 4 × 4 samples inside a shape given by a test, for shapes without a distance.
float Supersampled(float x, float y, const std::function<bool(float, float)>& inside) {
  int n = 0;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) n += inside(x - 0.5f + (static_cast<float>(i) + 0.5f) / 4, y - 0.5f + (static_cast<float>(j) + 0.5f) / 4);
  }
  return static_cast<float>(n) / 16.0f;
}

struct Point {
  float x, y;
};

bool InPolygon(const std::vector<Point>& poly, float x, float y) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x) {
      in = !in;
    }
  }
  return in;
}

std::vector<Point> Star(float cx, float cy, float outer, float inner) {
  std::vector<Point> p;
  for (int i = 0; i < 10; ++i) {
    const float angle = static_cast<float>(i) * kPi / 5;
    const float r = i % 2 ? inner : outer;
    p.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
  }
  return p;
}

// --- The level screen ----------------------------------------------------------------------------

constexpr int kOptionW = 860;
constexpr int kOptionH = 150;
// Theme 1 cards carry a soft shadow below them inside the sprite.
constexpr int kCardShadow = 10;
constexpr int kFlashMargin = 22;

struct ButtonColors {
  unsigned face, lip;
};

// Theme 0: a flat button with a darker lip along its bottom edge and a faint top sheen.
bool FlatButton(const std::string& path, ButtonColors c) {
  const float lip = 10, r = 36;
  return DrawRgba(path, kOptionW, kOptionH, [&](float x, float y) {
    const float body = Coverage(RoundedRect(x, y, kOptionW, kOptionH, r));
    const float face = Coverage(RoundedRect(x, y, 0, 0, kOptionW, kOptionH - lip, r));
    Rgba out = WithAlpha(Hex(c.lip), body);
    const float sheen = 0.14f * std::clamp(1.0f - y / ((kOptionH - lip) * 0.55f), 0.0f, 1.0f);
    out = Over(out, WithAlpha(MixColor(Hex(c.face), Hex(0xffffff), sheen), face));
    return out;
  });
}

// Theme 1: a light pill card with a coloured rim and a soft shadow.
bool CardButton(const std::string& path, unsigned face, unsigned rim) {
  const float h = kOptionH, r = h / 2, border = 6;
  return DrawRgba(path, kOptionW, kOptionH + kCardShadow, [&](float x, float y) {
    const float shadowD = RoundedRect(x, y, 6, kCardShadow, kOptionW - 12, h, r);
    Rgba out = WithAlpha(Hex(0x1d1240), 0.28f * std::clamp(1.0f - (shadowD + 6) / 12, 0.0f, 1.0f));
    const float d = RoundedRect(x, y, kOptionW, h, r);
    out = Over(out, WithAlpha(Hex(rim), Coverage(d)));
    out = Over(out, WithAlpha(Hex(face), Coverage(d + border)));
    return out;
  });
}

// A warm glow hugging the button's outline, drawn over it to point at the right answer.
bool Flash(const std::string& path, float radius, int buttonH, unsigned glowColor) {
  const int w = kOptionW + 2 * kFlashMargin, h = buttonH + 2 * kFlashMargin;
  return DrawRgba(path, w, h, [&](float x, float y) {
    const float d = RoundedRect(x, y, kFlashMargin, kFlashMargin, kOptionW, static_cast<float>(buttonH), radius);
    const float glow = d > 0 ? std::exp(-d / 7.0f) : std::exp(d / 3.0f);
    const float rim = Coverage(std::fabs(d + 2) - 3);
    return Over(WithAlpha(Hex(glowColor), glow), WithAlpha(Hex(0xfff6c8), rim));
  });
}

// The expert-hint mark: a gold medal with a white star.
bool HintMark(const std::string& path) {
  const float s = 96, c = s / 2;
  const auto star = Star(c, c + 2, 30, 13);
  return DrawRgba(path, static_cast<int>(s), static_cast<int>(s), [&](float x, float y) {
    Rgba out = WithAlpha(Hex(0x8a4f00), Coverage(CircleDistance(x, y, c, c, 46)));
    out = Over(out, WithAlpha(MixColor(Hex(0xffe27a), Hex(0xffae1a), y / s), Coverage(CircleDistance(x, y, c, c, 40))));
    out = Over(out, WithAlpha(Hex(0xffffff), Supersampled(x, y, [&](float px, float py) { return InPolygon(star, px, py); })));
    return out;
  });
}

// The clock: a stopwatch face with a ring, a crown on top and a small side button.
bool ClockBadge(const std::string& path, unsigned face, unsigned ring, unsigned shade) {
  const float w = 220, h = 250, cx = 110, cy = 140, r = 100;
  return DrawRgba(path, static_cast<int>(w), static_cast<int>(h), [&](float x, float y) {
    // The side button sits at 45° to the upper right, rotated into place.
    const float a = -kPi / 4;
    const float bx = cx + (r + 4) * std::sin(-a), by = cy - (r + 4) * std::cos(a);
    const float rx = (x - bx) * std::cos(a) - (y - by) * std::sin(a), ry = (x - bx) * std::sin(a) + (y - by) * std::cos(a);
    Rgba out = WithAlpha(Hex(shade), Coverage(CircleDistance(x, y, cx, cy + 8, r)));
    out = Over(out, WithAlpha(Hex(ring), Coverage(RoundedRect(rx, ry, -13, -14, 26, 28, 6))));
    out = Over(out, WithAlpha(Hex(ring), Coverage(RoundedRect(x, y, cx - 16, 8, 32, 40, 6))));
    out = Over(out, WithAlpha(Hex(ring), Coverage(RoundedRect(x, y, cx - 30, 0, 60, 20, 10))));
    out = Over(out, WithAlpha(Hex(ring), Coverage(CircleDistance(x, y, cx, cy, r))));
    out = Over(out, WithAlpha(Hex(face), Coverage(CircleDistance(x, y, cx, cy, r - 12))));
    // Minute ticks just inside the ring.
    const float angle = std::atan2(x - cx, cy - y), dist = std::hypot(x - cx, y - cy);
    const float step = kPi / 6, nearest = std::round(angle / step) * step;
    const float across = std::fabs(std::sin(angle - nearest)) * dist;
    const float tick = Coverage(across - 2.5f) * Coverage(std::fabs(dist - (r - 22)) - 6);
    out = Over(out, WithAlpha(Hex(ring), 0.55f * tick));
    return out;
  });
}

// The praise banner: a ribbon band with folded tails behind both ends.
bool Banner(const std::string& path, unsigned band, unsigned tail, unsigned rim) {
  const int w = 1000, h = 280;
  const std::vector<Point> left = {{0, 90}, {150, 90}, {150, 250}, {0, 250}, {50, 170}};
  const std::vector<Point> right = {{1000, 90}, {850, 90}, {850, 250}, {1000, 250}, {950, 170}};
  // The fold: a dark triangle where each tail tucks under the band.
  const std::vector<Point> foldL = {{90, 220}, {150, 220}, {150, 250}};
  const std::vector<Point> foldR = {{910, 220}, {850, 220}, {850, 250}};
  return DrawRgba(path, w, h, [&](float x, float y) {
    auto in = [&](const std::vector<Point>& p) {
      return Supersampled(x, y, [&](float px, float py) { return InPolygon(p, px, py); });
    };
    Rgba out = WithAlpha(Hex(tail), std::max(in(left), in(right)));
    out = Over(out, WithAlpha(Hex(0x000000, 0.35f), std::max(in(foldL), in(foldR))));
    const float d = RoundedRect(x, y, 90, 30, 820, 190, 28);
    out = Over(out, WithAlpha(Hex(rim), Coverage(d)));
    const float t = (y - 30) / 190;
    out = Over(out, WithAlpha(MixColor(MixColor(Hex(band), Hex(0xffffff), 0.22f), Hex(band), std::clamp(t * 1.6f, 0.0f, 1.0f)),
                              Coverage(d + 8)));
    return out;
  });
}

}  // namespace

// The question card of the level screens, drawn at its display size so its corners keep their radius.
bool QuestionCard(const std::string& path) {
  constexpr int w = 1000, h = 640, shadow = 14;
  constexpr float r = 56;
  return DrawRgba(path, w, h + shadow, [&](float x, float y) {
    const float shadowD = RoundedRect(x, y, 8, shadow, w - 16, h, r);
    Rgba out = WithAlpha(Hex(0x1d1240), 0.22f * std::clamp(1.0f - (shadowD + 8) / 16, 0.0f, 1.0f));
    return Over(out, WithAlpha(Hex(0xffffff), Coverage(RoundedRect(x, y, w, h, r))));
  });
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sprite_tool OUTDIR\n");
    return 2;
  }
  const std::string out = argv[1];
  bool ok = true;
  // A ring of eight dots of falling opacity: turned in 45° steps it reads as a spinner.
  ok &= Draw(out + "/spinner.png", 128, 128, [&](float x, float y) {
    float a = 0;
    for (int i = 0; i < 8; ++i) {
      const float angle = static_cast<float>(i) * kPi / 4;
      const float cx = 64 + 44 * std::sin(angle), cy = 64 - 44 * std::cos(angle);
      const float d = std::hypot(x - cx, y - cy) - 13;
      a = std::fmax(a, Coverage(d) * (1.0f - static_cast<float>(i) * 0.11f));
    }
    return a;
  });
  ok &= Draw(out + "/circle.png", 128, 128, [](float x, float y) { return Coverage(CircleDistance(x, y, 64, 64, 63)); });
  ok &= Draw(out + "/rounded.png", 256, 256, [](float x, float y) { return Coverage(RoundedRect(x, y, 256, 256, 48)); });
  ok &= Draw(out + "/ring.png", 128, 128, [](float x, float y) {
    const float d = std::hypot(x - 64, y - 64);
    return Coverage(std::fabs(d - 54) - 8);
  });
  ok &= Draw(out + "/toast.png", 760, 120, [](float x, float y) { return Coverage(RoundedRect(x, y, 760, 120, 60)); });

  // Option buttons: neutral, wrong, right, per theme.
  ok &= FlatButton(out + "/option_blue_0.png", {0x3f8cff, 0x2257b8});
  ok &= FlatButton(out + "/option_red_0.png", {0xff5a64, 0xb8303a});
  ok &= FlatButton(out + "/option_green_0.png", {0x35c96a, 0x1f8a45});
  ok &= CardButton(out + "/option_blue_1.png", 0xffffff, 0x9cc0ff);
  ok &= CardButton(out + "/option_red_1.png", 0xffd6d3, 0xff5f5f);
  ok &= CardButton(out + "/option_green_1.png", 0xd2f6dc, 0x2fbf62);
  ok &= Flash(out + "/option_flash_0.png", 36, kOptionH, 0xffd23f);
  ok &= Flash(out + "/option_flash_1.png", kOptionH / 2.0f, kOptionH, 0xff9a1f);
  ok &= HintMark(out + "/hint_mark.png");
  ok &= ClockBadge(out + "/clock_0.png", 0x6a4bd6, 0xffffff, 0x1d1240);
  ok &= ClockBadge(out + "/clock_1.png", 0x2f80ed, 0xffffff, 0x9aa6c8);
  ok &= QuestionCard(out + "/question_card.png");
  ok &= Banner(out + "/bravo_banner.png", 0xe8467f, 0xa3285a, 0xffd23f);
  return ok ? 0 : 1;
}
