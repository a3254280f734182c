#include "engine/render/ImageDrawer.h"

#include <cmath>
#include <vector>

#include "engine/render/Quad.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// Maps the unit square (u right, v up) of the drawn area onto the node's world rect.
struct UnitFrame {
  Vec2 origin, right, up;  // world
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // drawn area inside the rect (aspect fitting)

  CanvasVertex At(float u, float v) const {
    const float x = u0 + (u1 - u0) * u, y = v0 + (v1 - v0) * v;
    return {origin + right * x + up * y, {u, 1.0f - v}};
  }
};

/// The part [ua, ub] × [va, vb] of the unit square as one rectangle.
void DrawPart(DrawContext& ctx, SpriteCache::Drawable sprite, const UnitFrame& f, Color color, float ua, float va,
              float ub, float vb) {
  const CanvasVertex bl = f.At(ua, va), tl = f.At(ua, vb), tr = f.At(ub, vb), br = f.At(ub, va);
  const Vec2 corners[4] = {bl.position, tl.position, tr.position, br.position};
  Quad::DrawRect(ctx, sprite.texture, corners, color, tl.uv.x, tl.uv.y, br.uv.x, br.uv.y, sprite.coverage);
}

/// A plain rectangle `width` canvas units larger on each side than the drawn area, under it.
void DrawFrame(DrawContext& ctx, const UnitFrame& f, float width, Color color) {
  const float rightLen = std::sqrt(f.right.x * f.right.x + f.right.y * f.right.y);
  const float upLen = std::sqrt(f.up.x * f.up.x + f.up.y * f.up.y);
  if (rightLen <= 0 || upLen <= 0) return;
  UnitFrame grown = f;
  const float du = width / rightLen, dv = width / upLen;
  grown.u0 -= du;
  grown.u1 += du;
  grown.v0 -= dv;
  grown.v1 += dv;
  DrawPart(ctx, {}, grown, color, 0, 0, 1, 1);
}

/// A point on the unit square's border in the direction `degrees` from `start` (clockwise from up).
Vec2 BorderPoint(float degrees) {
  const float r = degrees * 3.14159265358979f / 180.0f;
  const float dx = std::sin(r), dy = std::cos(r);
  const float m = std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

/// A fan from the centre sweeping `amount` of a turn, starting at the side given by `origin`
/// (0 top, 1 right, 2 bottom, 3 left).
void AddRadial(std::vector<CanvasVertex>& out, const UnitFrame& f, float amount, int origin, bool clockwise) {
  const float sweep = 360.0f * amount;
  const float start = 90.0f * static_cast<float>(origin % 4);
  auto at = [&](float a) {
    Vec2 p = BorderPoint(start + (clockwise ? a : -a));
    return f.At(p.x, p.y);
  };
  const CanvasVertex centre = f.At(0.5f, 0.5f);
  // Sample at every corner (odd multiples of 45° from any side's middle) so edges stay straight.
  std::vector<float> angles{0.0f};
  for (float a = 45.0f; a < sweep; a += 90.0f) angles.push_back(a);
  angles.push_back(sweep);
  for (size_t i = 0; i + 1 < angles.size(); ++i) out.insert(out.end(), {centre, at(angles[i]), at(angles[i + 1])});
}

}  // namespace

void ImageDrawer::Draw(DrawContext& ctx, const Image& image) {
  Color color = image.EffectiveColor();
  if (color.a <= 0.0f) return;
  const Node& node = image.node();
  Vec2 c[4];
  node.WorldCorners(c);
  // A picture resting off the screen (a folded curtain, a slid-out panel) is not even decoded.
  if (image.frameWidth <= 0.0f && !Quad::Visible(ctx, c)) return;
  const SpriteCache::Drawable sprite = image.sprite.empty() ? SpriteCache::Drawable{} : ctx.sprites->Sprite(image.sprite);
  SDL_Texture* texture = sprite.texture;
  if (!image.sprite.empty() && !texture) return;  // a missing sprite was logged; draw nothing rather than a block

  UnitFrame f{c[0], c[3] - c[0], c[1] - c[0]};
  if (image.preserveAspect && texture) {
    if (const auto size = ctx.sprites->Size(image.sprite); size && size->x > 0 && size->y > 0) {
      const Vec2 rect = node.Size();
      const float rectAspect = rect.y > 0 ? rect.x / rect.y : 1.0f, spriteAspect = size->x / size->y;
      if (spriteAspect > rectAspect) {
        const float h = rectAspect / spriteAspect;
        f.v0 = (1 - h) / 2;
        f.v1 = f.v0 + h;
      } else {
        const float w = spriteAspect / rectAspect;
        f.u0 = (1 - w) / 2;
        f.u1 = f.u0 + w;
      }
    }
  }

  if (image.frameWidth > 0.0f) {
    Color frame = image.frameColor;
    frame.a *= color.a;
    DrawFrame(ctx, f, image.frameWidth, frame);
  }

  const float t = std::clamp(image.fillAmount, 0.0f, 1.0f);
  if (t <= 0 && image.fillMethod != FillMethod::None) return;
  switch (image.fillMethod) {
    case FillMethod::None:
      DrawPart(ctx, sprite, f, color, 0, 0, 1, 1);
      break;
    case FillMethod::Horizontal:
      if (image.fillOrigin == 1) DrawPart(ctx, sprite, f, color, 1 - t, 0, 1, 1);
      else DrawPart(ctx, sprite, f, color, 0, 0, t, 1);
      break;
    case FillMethod::Vertical:
      if (image.fillOrigin == 1) DrawPart(ctx, sprite, f, color, 0, 1 - t, 1, 1);
      else DrawPart(ctx, sprite, f, color, 0, 0, 1, t);
      break;
    case FillMethod::Radial360: {
      std::vector<CanvasVertex> tris;
      AddRadial(tris, f, t, image.fillOrigin, image.fillClockwise);
      Quad::DrawTriangles(ctx, texture, tris, color);
      break;
    }
  }
}

}  // namespace engine
