/*
 * Turns a text's settings into a request in whole screen pixels and keeps the last fit, so an
 * unchanged text is not fitted again. PreferredWidth takes a separate path, through one measurer
 * shared by every Text.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

Text::LineMeasurer& Measurer() {
  static Text::LineMeasurer measurer;
  return measurer;
}

TextAlign HorizontalAlign(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return TextAlign::Left;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return TextAlign::Right;
    default: return TextAlign::Center;
  }
}

// Screen pixels per canvas unit, as the renderer maps the canvas into the screen.
float CanvasScale() {
  const Vec2 canvas = Scene::canvasSize;
  if (canvas.x <= 0 || canvas.y <= 0) return 1.0f;
  // The smaller ratio keeps the whole canvas visible: 1080 × 1920 units on 1080 × 2400 pixels give
  // min(1, 1.25) = 1.
  return std::min(static_cast<float>(Screen::width) / canvas.x, static_cast<float>(Screen::height) / canvas.y);
}

}  // namespace

TextLayoutRequest Text::LayoutRequest(int sizePx, Vec2 boxPx) const {
  TextLayoutRequest r;
  r.text = text;
  r.font = font;
  r.size = std::max(1, sizePx);
  r.bold = bold;
  r.richText = richText;
  // 0 stands for no wrapping, so a wrapped text in a box under one pixel wide asks for 1.
  r.wrapWidth = wrap ? std::max(1, static_cast<int>(std::floor(boxPx.x))) : 0;
  r.align = HorizontalAlign(alignment);
  return r;
}

Text::ScreenFit Text::FitOnScreen() const {
  ScreenFit f;
  const Affine world = node().WorldMatrix();
  // The root of the determinant is the mean scale of both axes: rotation leaves it alone, and fabs
  // admits mirrored nodes.
  f.pixelsPerUnit = CanvasScale() * std::sqrt(std::fabs(world.a * world.d - world.b * world.c));
  if (f.pixelsPerUnit <= 0.0f || text.empty()) return f;
  const Vec2 size = node().Size();
  f.boxPx = {std::floor(size.x * f.pixelsPerUnit), std::floor(size.y * f.pixelsPerUnit)};
  f.wantedPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * f.pixelsPerUnit)));
  FitMemo& m = fitMemo_;
  // Rect and scale are compared as whole pixels, so changes too small to alter those reuse the
  // fit, while pixelsPerUnit is still the fresh one.
  if (m.fontSize == fontSize && m.result.wantedPx == f.wantedPx && m.result.boxPx.x == f.boxPx.x &&
      m.result.boxPx.y == f.boxPx.y && m.bold == bold && m.wrap == wrap && m.richText == richText &&
      m.bestFit == bestFit && m.minFitRatio == minFitRatio && m.text == text && m.font == font) {
    f.fit = m.result.fit;
    return f;
  }
  // 40 wanted pixels at ratio 0.6 may shrink to 24; without bestFit the minimum equals the wanted
  // size.
  const int minSize = bestFit ? std::max(1, static_cast<int>(static_cast<float>(f.wantedPx) * minFitRatio + 0.5f)) : f.wantedPx;
  // A label without wrapping must fit the box's width on its lines as well.
  f.fit = TextFit::Fit(LayoutRequest(f.wantedPx, f.boxPx), static_cast<int>(f.boxPx.x), static_cast<int>(f.boxPx.y), minSize);
  m = {text, font, fontSize, bold, wrap, richText, bestFit, minFitRatio, f};
  return f;
}

void Text::SetLineMeasurer(LineMeasurer measurer) { Measurer() = std::move(measurer); }

float Text::PreferredWidth() const {
  if (!Measurer()) return 0.0f;
  float widest = 0.0f;
  std::string_view rest = text;
  while (true) {
    const size_t br = rest.find('\n');
    // On the last line br is npos, and substr then takes all that remains.
    widest = std::max(widest, Measurer()(*this, rest.substr(0, br)));
    if (br == std::string_view::npos) break;
    rest.remove_prefix(br + 1);
  }
  return widest;
}

}  // namespace engine
