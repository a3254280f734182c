/*
 * Turns the positioned runs of a layout into one ARGB8888 surface. Each run is rendered by SDL_ttf
 * into a temporary surface, placed so that its baseline meets the line's, and merged into the
 * output by comparing alpha. A run whose font or surface cannot be obtained is skipped, and the
 * others are still drawn.
 */
#include "engine/text/TextRaster.h"

#include <algorithm>

#include "engine/text/TtfFonts.h"

namespace engine {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, stored as 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

/// Copies `src` onto `dst` at (x, y) keeping the more opaque pixel, so runs and their overhanging
/// marks neither darken at the edges (as a blend onto transparent would) nor erase each other.
void MergeInto(SDL_Surface* dst, SDL_Surface* src, int x, int y, float alpha) {
  // The loop below reads alpha from the top byte, so other pixel formats are converted first; only
  // that copy is freed at the end.
  SDL_Surface* conv = src->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? src
                          : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!conv) return;
  SDL_LockSurface(dst);
  SDL_LockSurface(conv);
  for (int sy = 0; sy < conv->h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst->h) continue;
    // Pitch is in bytes and may exceed 4 × width, so rows are stepped as bytes before the cast.
    const auto* srow = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(conv->pixels) + sy * conv->pitch);
    auto* drow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < conv->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      Uint32 p = srow[sx];
      Uint32 a = p >> 24;
      if (alpha < 1.0f) a = static_cast<Uint32>(static_cast<float>(a) * alpha);
      // Strictly greater, so on a tie the earlier run's pixel stays.
      if (a > (drow[dx] >> 24)) drow[dx] = (a << 24) | (p & 0x00FFFFFF);
    }
  }
  SDL_UnlockSurface(conv);
  SDL_UnlockSurface(dst);
  if (conv != src) SDL_FreeSurface(conv);
}

}  // namespace

SDL_Surface* TextRaster::Render(const TextLayout& layout, Color baseColor, bool monochrome) {
  if (layout.width <= 0 || layout.height <= 0) return nullptr;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (const TextLine& line : layout.lines) {
    for (const GlyphRun& run : line.runs) {
      TTF_Font* font = TtfFonts::Prepare(run.face, run.script, run.rtl);
      if (!font) continue;
      const Color c = monochrome ? Color::White() : run.hasColor ? run.color : baseColor;
      // Rendered opaque; the colour's own alpha is applied once, in MergeInto.
      const SDL_Color sc{Channel(c.r), Channel(c.g), Channel(c.b), 255};
      SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), sc);
      if (!glyphs) continue;
      // Lowers a smaller font to the shared baseline: line ascent 30 and font ascent 24 put its
      // surface 6 pixels below the line's top.
      const int top = line.y + line.ascent - TTF_FontAscent(font);
      MergeInto(out, glyphs, line.x + run.x, top, monochrome ? 1.0f : c.a);
      SDL_FreeSurface(glyphs);
    }
  }
  return out;
}

}  // namespace engine
