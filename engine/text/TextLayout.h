// A text laid out into lines of shaped runs, in pixels: rich tags applied, split into bidi and script
// runs (each shaped by HarfBuzz with its own script and direction), wrapped to a width and put in
// visual order. Pure data, so the layout can be tested and cached without drawing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/FontRegistry.h"
#include "engine/text/Script.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextLayoutRequest {
  std::string text;
  /// Registered family; characters it lacks come from another registered family.
  std::string font = "GameUI";
  /// Pixels; <size=n> tags are in the same unit.
  int size = 40;
  bool bold = false;
  bool richText = true;
  /// Pixels; 0 keeps each paragraph on one line.
  int wrapWidth = 0;
  TextAlign align = TextAlign::Left;
};

/// One shaped piece: a single font, script, direction and colour, in logical character order.
struct GlyphRun {
  std::string text;
  FontFace face;
  Script script = Script::Common;
  bool rtl = false;
  /// Left edge from its line's left edge, in visual order.
  int x = 0;
  int width = 0;
  bool hasColor = false;
  Color color = Color::White();
};

struct TextLine {
  /// Visual order, left to right.
  std::vector<GlyphRun> runs;
  /// Left edge within the layout after alignment, and top edge.
  int x = 0;
  int y = 0;
  int width = 0;
  int ascent = 0;
  int height = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;
  int height = 0;
  bool hasColorTags = false;
  /// A word wider than the wrap width was cut inside itself.
  bool wordBroken = false;

  static TextLayout Build(const TextLayoutRequest& request);
  /// Width of `text` on one line (no tags, no wrapping): the sum of its shaped glyph advances.
  static float MeasureLine(const std::string& font, int size, bool bold, std::string_view text);
};

}  // namespace engine
