#include "engine/render/SoftwareBlend.h"

#include <cstdint>

namespace engine {
namespace {

/// x / 255 for x ≤ 255 × 255, without a division and in 16 bits (exact over that range).
inline uint8_t Div255(uint16_t x) { return static_cast<uint8_t>(static_cast<uint16_t>(x + 1 + (x >> 8)) >> 8); }

}  // namespace

bool SoftwareBlend::FillRect(SDL_Surface* target, const SDL_Rect& rect, SDL_Color color) {
  if (!target || target->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  SDL_Rect r;
  if (!SDL_IntersectRect(&rect, &target->clip_rect, &r)) return true;
  // SDL premultiplies the colour and keeps (1 - a) of what is there. Kept parts and colour never
  // sum past 255 in a channel, so the colour is one 32-bit add per pixel after the bytes are scaled.
  const unsigned a = color.a;
  const auto keep = static_cast<uint16_t>(255 - a);
  const uint32_t tint = a << 24 | (color.r * a / 255) << 16 | (color.g * a / 255) << 8 | (color.b * a / 255);
  const int bytes = r.w * 4;
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(target->pixels) + y * target->pitch + r.x * 4;
    for (int i = 0; i < bytes; ++i) row[i] = Div255(static_cast<uint16_t>(keep * row[i]));
    auto* pixels = reinterpret_cast<uint32_t*>(row);
    for (int x = 0; x < r.w; ++x) pixels[x] += tint;
  }
  return true;
}

}  // namespace engine
