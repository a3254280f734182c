#include "engine/render/Quad.h"

#include <algorithm>

#include "engine/render/ScreenMapping.h"
#include "engine/render/SoftwareTriangles.h"

namespace engine {

SDL_Color Quad::ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

namespace {

// An unrotated, unmirrored rectangle goes through the renderer's rectangle paths: the software
// renderer (offscreen mode) fills and blits those far faster than it rasterises triangles.
bool DrawAxisAligned(DrawContext& ctx, SDL_Texture* texture, const Vec2 c[4], Color color, float u0, float v0,
                     float u1, float v1) {
  const Vec2 bl = ScreenMapping::CanvasToScreen(c[0]), tl = ScreenMapping::CanvasToScreen(c[1]);
  const Vec2 tr = ScreenMapping::CanvasToScreen(c[2]), br = ScreenMapping::CanvasToScreen(c[3]);
  constexpr float kEps = 0.01f;
  auto same = [](float a, float b) { return a - b < kEps && b - a < kEps; };
  if (!same(bl.x, tl.x) || !same(tr.x, br.x) || !same(tl.y, tr.y) || !same(bl.y, br.y)) return false;
  if (tl.x > tr.x || tl.y > bl.y || u0 > u1 || v0 > v1) return false;
  const SDL_FRect dst{tl.x, tl.y, tr.x - tl.x, bl.y - tl.y};
  const SDL_Color sc = Quad::ToSdl(color);
  if (!texture) {
    // An opaque fill needs no blending, which lets the software renderer fill at memory speed.
    SDL_SetRenderDrawBlendMode(ctx.renderer, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ctx.renderer, sc.r, sc.g, sc.b, sc.a);
    SDL_RenderFillRectF(ctx.renderer, &dst);
  } else {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
    const SDL_Rect src{static_cast<int>(u0 * static_cast<float>(w) + 0.5f), static_cast<int>(v0 * static_cast<float>(h) + 0.5f),
                       static_cast<int>((u1 - u0) * static_cast<float>(w) + 0.5f),
                       static_cast<int>((v1 - v0) * static_cast<float>(h) + 0.5f)};
    if (src.w <= 0 || src.h <= 0) return true;
    SDL_SetTextureColorMod(texture, sc.r, sc.g, sc.b);
    SDL_SetTextureAlphaMod(texture, sc.a);
    SDL_RenderCopyF(ctx.renderer, texture, &src, &dst);
    // Geometry draws tint through vertex colours; leave the texture untinted for them.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  ++ctx.drawCalls;
  return true;
}

}  // namespace

void Quad::DrawTriangles(DrawContext& ctx, SDL_Texture* texture, const std::vector<CanvasVertex>& vertices,
                         Color color) {
  if (vertices.empty() || color.a <= 0.0f) return;
  const SDL_Color sc = ToSdl(color);
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const CanvasVertex& v : vertices) {
    const Vec2 s = ScreenMapping::CanvasToScreen(v.position);
    out.push_back({{s.x, s.y}, sc, {v.uv.x, v.uv.y}});
  }
  if (texture && ctx.softwareRaster) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    SoftwareTriangles::SplitLarge(out, w, h);
    if (out.empty()) return;
  }
  // Untextured geometry blends with the renderer's draw mode, which an opaque fill may have left off.
  if (!texture) SDL_SetRenderDrawBlendMode(ctx.renderer, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(ctx.renderer, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
  ++ctx.drawCalls;
}

void Quad::DrawRect(DrawContext& ctx, SDL_Texture* texture, const Vec2 c[4], Color color, float u0, float v0,
                    float u1, float v1) {
  if (color.a <= 0.0f) return;
  if (DrawAxisAligned(ctx, texture, c, color, u0, v0, u1, v1)) return;
  // Corners: bl (u0, v1), tl (u0, v0), tr (u1, v0), br (u1, v1).
  const CanvasVertex bl{c[0], {u0, v1}}, tl{c[1], {u0, v0}}, tr{c[2], {u1, v0}}, br{c[3], {u1, v1}};
  DrawTriangles(ctx, texture, {bl, tl, tr, bl, tr, br}, color);
}

}  // namespace engine
