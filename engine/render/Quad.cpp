#include "engine/render/Quad.h"

#include <algorithm>

#include "engine/render/ScreenMapping.h"

namespace engine {

SDL_Color Quad::ToSdl(Color c) {
  auto ch = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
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
  SDL_RenderGeometry(ctx.renderer, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
  ++ctx.drawCalls;
}

void Quad::DrawRect(DrawContext& ctx, SDL_Texture* texture, const Vec2 c[4], Color color, float u0, float v0,
                    float u1, float v1) {
  // Corners: bl (u0, v1), tl (u0, v0), tr (u1, v0), br (u1, v1).
  const CanvasVertex bl{c[0], {u0, v1}}, tl{c[1], {u0, v0}}, tr{c[2], {u1, v0}}, br{c[3], {u1, v1}};
  DrawTriangles(ctx, texture, {bl, tl, tr, bl, tr, br}, color);
}

}  // namespace engine
