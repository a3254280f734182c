/*
 * Turns a Text into textured quads. Sizes pass through two units: the layout and its texture are
 * in screen pixels, the quad is worked out in the node's local units, and the world matrix carries
 * its corners onward. The text cache supplies each texture, and the outline copies are drawn
 * before the text so that it lies on top.
 */
#include "engine/render/TextDrawer.h"

#include <cmath>

#include "engine/render/Quad.h"
#include "engine/render/ScreenMapping.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

/// 0 top, 0.5 middle, 1 bottom.
float VerticalPlace(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return 0.0f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1.0f;
    default: return 0.5f;
  }
}

uint32_t Rgb(Color c) {
  auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

}  // namespace

void TextDrawer::Draw(DrawContext& ctx, const Text& text) {
  if (text.text.empty()) return;
  const Color color = text.EffectiveColor();
  if (color.a <= 0.0f) return;
  const Node& node = text.node();
  const Affine world = node.WorldMatrix();
  const Text::ScreenFit fit = text.FitOnScreen();
  const float k = fit.pixelsPerUnit;
  // Also keeps the divisions by k below away from zero.
  if (k <= 0.0f) return;
  const Vec2 size = node.Size();
  TextTextureKey key;
  key.request = text.LayoutRequest(fit.fit.size, fit.boxPx);
  // Colour tags keep their own colour, so the element's colour is baked into the other runs and the
  // texture is tinted by alpha only; otherwise one white texture serves every colour.
  const bool tagged = text.richText && text.text.find("<color=") != std::string::npos;
  key.bakedRgb = tagged ? Rgb(color) : 0xFFFFFF;
  const TextTexture& main = ctx.texts->Get(key);
  if (!main.texture) return;

  // The texture's rect in the node's local frame (origin at the pivot, y up).
  const Vec2 pivot = node.rect().pivot;
  // With k = 1.5, a texture 300 pixels wide covers 200 local units.
  const float w = static_cast<float>(main.width) / k, h = static_cast<float>(main.height) / k;
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  float x0 = left;
  if (key.request.align == TextAlign::Center) x0 = left + (size.x - w) / 2;
  if (key.request.align == TextAlign::Right) x0 = left + size.x - w;
  // In a rect 100 high, text 40 high set to the middle gets top = bottom + 100 - 60 × 0.5 = bottom
  // + 70, leaving 30 above and below. Taller text makes the difference negative and spills over
  // the rect.
  const float top = bottom + size.y - (size.y - h) * VerticalPlace(text.alignment);
  auto corners = [&](Vec2 offset, Vec2 out[4]) {
    // The offset is added before the world matrix, so outlines turn and scale with the node.
    const Vec2 bl{x0 + offset.x, top - h + offset.y};
    out[0] = world.Apply(bl);
    out[1] = world.Apply({bl.x, bl.y + h});
    out[2] = world.Apply({bl.x + w, bl.y + h});
    out[3] = world.Apply({bl.x + w, bl.y});
  };

  Vec2 c[4];
  for (const TextOutline& outline : text.outlines) {
    if (!outline.enabled) continue;
    SDL_Texture* shape = main.texture;
    if (main.hasColorTags && tagged) {
      // Tinting multiplies, so coloured runs would stain the outline; a white monochrome copy of
      // the same layout takes the outline's colour evenly.
      TextTextureKey mono = key;
      mono.bakedRgb = 0xFFFFFF;
      mono.monochrome = true;
      shape = ctx.texts->Get(mono).texture;
    }
    Color oc = outline.color;
    oc.a *= color.a;
    const Vec2 d = outline.distance;
    for (const Vec2 offset : {Vec2{d.x, d.y}, Vec2{-d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, -d.y}}) {
      corners(offset, c);
      Quad::DrawRect(ctx, shape, c, oc);
    }
  }
  corners({0, 0}, c);
  Quad::DrawRect(ctx, main.texture, c, tagged ? Color{1, 1, 1, color.a} : color);
}

}  // namespace engine
