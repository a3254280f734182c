// Submits textured or plain triangles whose corners are given in canvas units.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TexelCoverage.h"

namespace engine {

struct CanvasVertex {
  Vec2 position;  // canvas units
  Vec2 uv;
};

class Quad {
 public:
  static SDL_Color ToSdl(Color c);
  /// False when the rectangle with these world corners lies wholly off the visible area (clip rect or
  /// viewport): nothing of it would be drawn.
  static bool Visible(DrawContext& ctx, const Vec2 corners[4]);
  /// Triangles (three vertices each) in canvas units, mapped to the screen and drawn in one call.
  static void DrawTriangles(DrawContext& ctx, SDL_Texture* texture, const std::vector<CanvasVertex>& vertices,
                            Color color);
  /// A rectangle given by its world corners (bottom-left, top-left, top-right, bottom-right) and
  /// the uv rectangle [u0, u1] × [v0, v1] (v down). With the texture's `coverage`, an unrotated
  /// rectangle is copied piece by piece: nothing for see-through texels, solid ones without blending.
  static void DrawRect(DrawContext& ctx, SDL_Texture* texture, const Vec2 corners[4], Color color, float u0 = 0,
                       float v0 = 0, float u1 = 1, float v1 = 1, const TexelCoverage* coverage = nullptr);
};

}  // namespace engine
