// Prepares textured triangles for SDL's software rasteriser. That rasteriser (SDL 2.26) multiplies a
// triangle's doubled-pixel area by a texel coordinate in 32-bit ints; for a large triangle on a large
// texture the product overflows and the texture is read far out of bounds (a rotated full-screen card
// at 720 x 1280 crashed it). Splitting such a triangle into smaller ones draws the same pixels safely.
#pragma once

#include <vector>

#include <SDL.h>

namespace engine {

class SoftwareTriangles {
 public:
  /// Rewrites `vertices` (three per triangle, screen pixels) so that no triangle's area times the
  /// texture's larger side can overflow the rasteriser; triangles with a non-finite corner are dropped.
  static void SplitLarge(std::vector<SDL_Vertex>& vertices, int textureWidth, int textureHeight);
  /// Whether the rasteriser's arithmetic stays in range for this triangle.
  static bool FitsFixedPoint(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureWidth,
                             int textureHeight);
};

}  // namespace engine
