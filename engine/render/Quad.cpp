#include "engine/render/Quad.h"

#include <algorithm>

#include "engine/render/ScreenMapping.h"
#include "engine/render/SoftwareBlend.h"
#include "engine/render/SoftwareTriangles.h"

namespace engine {

SDL_Color Quad::ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

namespace {

/// Where a draw can change pixels: the clip rect when one is set, else the whole viewport.
SDL_FRect VisibleArea(SDL_Renderer* renderer) {
  SDL_Rect r;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer, &r);
  } else {
    SDL_RenderGetViewport(renderer, &r);
    r.x = r.y = 0;
  }
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

bool Overlaps(const SDL_FRect& a, const SDL_FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// The covered pieces of `src`, each onto its share of `dst`; pieces off the visible area are skipped.
void CopyPieces(DrawContext& ctx, SDL_Texture* texture, const TexelCoverage& coverage, const SDL_Rect& src,
                const SDL_FRect& dst, Uint8 alpha, const SDL_FRect& visible) {
  const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
  // Both sides of a shared edge come from the same texel column, so neighbours meet without a seam.
  auto atX = [&](int texel) { return dst.x + static_cast<float>(texel - src.x) * sx; };
  auto atY = [&](int texel) { return dst.y + static_cast<float>(texel - src.y) * sy; };
  for (const CoveragePiece& piece : coverage.pieces()) {
    SDL_Rect part;
    if (!SDL_IntersectRect(&piece.texels, &src, &part)) continue;
    const float x0 = atX(part.x), y0 = atY(part.y);
    const SDL_FRect to{x0, y0, atX(part.x + part.w) - x0, atY(part.y + part.h) - y0};
    if (!Overlaps(to, visible)) continue;
    SDL_SetTextureBlendMode(texture, piece.opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(ctx.renderer, texture, &part, &to);
    ++ctx.drawCalls;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

/// A translucent fill of the software frame, blended here rather than by SDL (see SoftwareBlend).
bool BlendIntoFrame(DrawContext& ctx, const SDL_FRect& dst, const SDL_FRect& visible, SDL_Color c) {
  SDL_RenderFlush(ctx.renderer);  // what SDL holds queued lands first
  // As SDL's software renderer does, the corner and size are cut to whole pixels.
  SDL_Rect r{static_cast<int>(dst.x), static_cast<int>(dst.y), std::max(static_cast<int>(dst.w), 1),
             std::max(static_cast<int>(dst.h), 1)};
  const SDL_Rect clip{static_cast<int>(visible.x), static_cast<int>(visible.y), static_cast<int>(visible.w),
                      static_cast<int>(visible.h)};
  if (!SDL_IntersectRect(&r, &clip, &r)) return true;
  return SoftwareBlend::FillRect(ctx.frame, r, c);
}

// An unrotated, unmirrored rectangle goes through the renderer's rectangle paths: the software
// renderer (offscreen mode) fills and blits those far faster than it rasterises triangles.
bool DrawAxisAligned(DrawContext& ctx, SDL_Texture* texture, const Vec2 c[4], Color color, float u0, float v0,
                     float u1, float v1, const TexelCoverage* coverage) {
  const Vec2 bl = ScreenMapping::CanvasToScreen(c[0]), tl = ScreenMapping::CanvasToScreen(c[1]);
  const Vec2 tr = ScreenMapping::CanvasToScreen(c[2]), br = ScreenMapping::CanvasToScreen(c[3]);
  constexpr float kEps = 0.01f;
  auto same = [](float a, float b) { return a - b < kEps && b - a < kEps; };
  if (!same(bl.x, tl.x) || !same(tr.x, br.x) || !same(tl.y, tr.y) || !same(bl.y, br.y)) return false;
  if (tl.x > tr.x || tl.y > bl.y || u0 > u1 || v0 > v1) return false;
  const SDL_FRect dst{tl.x, tl.y, tr.x - tl.x, bl.y - tl.y};
  const SDL_FRect visible = VisibleArea(ctx.renderer);
  if (!Overlaps(dst, visible)) return true;
  const SDL_Color sc = Quad::ToSdl(color);
  if (!texture) {
    if (sc.a != 255 && ctx.frame && BlendIntoFrame(ctx, dst, visible, sc)) {
      ++ctx.drawCalls;
      return true;
    }
    // An opaque fill needs no blending, which lets the software renderer fill at memory speed.
    SDL_SetRenderDrawBlendMode(ctx.renderer, sc.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ctx.renderer, sc.r, sc.g, sc.b, sc.a);
    SDL_RenderFillRectF(ctx.renderer, &dst);
    ++ctx.drawCalls;
    return true;
  }
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return false;
  const SDL_Rect src{static_cast<int>(u0 * static_cast<float>(w) + 0.5f), static_cast<int>(v0 * static_cast<float>(h) + 0.5f),
                     static_cast<int>((u1 - u0) * static_cast<float>(w) + 0.5f),
                     static_cast<int>((v1 - v0) * static_cast<float>(h) + 0.5f)};
  if (src.w <= 0 || src.h <= 0) return true;
  // An untinted, unfaded copy leaves the texture's modulation alone: SDL's plain blitters are the fast ones.
  const bool modulated = sc.r != 255 || sc.g != 255 || sc.b != 255 || sc.a != 255;
  if (modulated) {
    SDL_SetTextureColorMod(texture, sc.r, sc.g, sc.b);
    SDL_SetTextureAlphaMod(texture, sc.a);
  }
  if (coverage) {
    CopyPieces(ctx, texture, *coverage, src, dst, sc.a, visible);
  } else {
    SDL_RenderCopyF(ctx.renderer, texture, &src, &dst);
    ++ctx.drawCalls;
  }
  if (modulated) {
    // Geometry draws tint through vertex colours; leave the texture untinted for them.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  return true;
}

}  // namespace

bool Quad::Visible(DrawContext& ctx, const Vec2 corners[4]) {
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = ScreenMapping::CanvasToScreen(corners[i]);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return Overlaps({minX, minY, maxX - minX, maxY - minY}, VisibleArea(ctx.renderer));
}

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
                    float u1, float v1, const TexelCoverage* coverage) {
  if (color.a <= 0.0f) return;
  if (DrawAxisAligned(ctx, texture, c, color, u0, v0, u1, v1, coverage)) return;
  // Corners: bl (u0, v1), tl (u0, v0), tr (u1, v0), br (u1, v1).
  const CanvasVertex bl{c[0], {u0, v1}}, tl{c[1], {u0, v0}}, tr{c[2], {u1, v0}}, br{c[3], {u1, v1}};
  DrawTriangles(ctx, texture, {bl, tl, tr, bl, tr, br}, color);
}

}  // namespace engine
