#include "engine/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// The rasteriser's corners are whole pixels shifted left by one bit, so its area is 4× the doubled
// pixel area. Half of INT_MAX leaves room for its other sums.
constexpr double kFixedScale = 4.0;
constexpr double kLimit = 1073741823.0;
// Past this many pixels a corner is garbage (and its splits would never end).
constexpr float kMaxCoordinate = 1 << 15;
constexpr int kMaxDepth = 8;

bool Finite(const SDL_Vertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::fabs(v.position.x) < kMaxCoordinate &&
         std::fabs(v.position.y) < kMaxCoordinate && std::isfinite(v.tex_coord.x) && std::isfinite(v.tex_coord.y);
}

SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  auto mid8 = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((static_cast<int>(x) + static_cast<int>(y) + 1) / 2); };
  return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
          {mid8(a.color.r, b.color.r), mid8(a.color.g, b.color.g), mid8(a.color.b, b.color.b), mid8(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

void Emit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int w, int h, int depth,
          std::vector<SDL_Vertex>& out) {
  if (depth >= kMaxDepth || SoftwareTriangles::FitsFixedPoint(a, b, c, w, h)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  // Four halves-of-the-edges triangles keep the winding and share their edges exactly.
  const SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
  Emit(a, ab, ca, w, h, depth + 1, out);
  Emit(ab, b, bc, w, h, depth + 1, out);
  Emit(ca, bc, c, w, h, depth + 1, out);
  Emit(ab, bc, ca, w, h, depth + 1, out);
}

}  // namespace

bool SoftwareTriangles::FitsFixedPoint(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                                       int textureWidth, int textureHeight) {
  const double area = std::fabs((static_cast<double>(b.position.x) - a.position.x) * (static_cast<double>(c.position.y) - a.position.y) -
                                (static_cast<double>(b.position.y) - a.position.y) * (static_cast<double>(c.position.x) - a.position.x));
  // Truncating each corner to a pixel can grow the area by about one pixel per unit of perimeter.
  const double perimeter = std::hypot(b.position.x - a.position.x, b.position.y - a.position.y) +
                           std::hypot(c.position.x - b.position.x, c.position.y - b.position.y) +
                           std::hypot(a.position.x - c.position.x, a.position.y - c.position.y);
  const double texels = std::max(textureWidth, textureHeight);
  return (area + 2.0 * perimeter + 4.0) * kFixedScale * texels <= kLimit;
}

void SoftwareTriangles::SplitLarge(std::vector<SDL_Vertex>& vertices, int textureWidth, int textureHeight) {
  bool allFit = true;
  for (size_t i = 0; i + 2 < vertices.size() && allFit; i += 3)
    allFit = Finite(vertices[i]) && Finite(vertices[i + 1]) && Finite(vertices[i + 2]) &&
             FitsFixedPoint(vertices[i], vertices[i + 1], vertices[i + 2], textureWidth, textureHeight);
  if (allFit) return;
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size() * 4);
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    if (!Finite(vertices[i]) || !Finite(vertices[i + 1]) || !Finite(vertices[i + 2])) continue;
    Emit(vertices[i], vertices[i + 1], vertices[i + 2], textureWidth, textureHeight, 0, out);
  }
  vertices.swap(out);
}

}  // namespace engine
