// A text element: font, size, colour, alignment, wrapping, rich-text tags and up to two outlines.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/text/TextFit.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct TextOutline {
  bool enabled = false;
  Color color = Color::Black();
  /// Offset of the outline copies in canvas units.
  Vec2 distance{2.0f, -2.0f};
};

class Text : public Graphic {
 public:
  /// Width in canvas units of one line of `text` (no line breaks; tags included when richText is set),
  /// drawn with its font, size and boldness: the sum of the glyph advances.
  using LineMeasurer = std::function<float(const Text& text, std::string_view line)>;

  std::string text;
  /// Font family name registered with the text system ("GameUI", "GameUI-Japanese").
  std::string font = "GameUI";
  int fontSize = 40;
  bool bold = false;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Wrap to the rect width; otherwise one line per line break, overflowing.
  bool wrap = true;
  /// Interpret <color=#rrggbb> and <size=n> tags.
  bool richText = true;
  std::array<TextOutline, 2> outlines{};
  /// Shrink (down to minFitRatio × fontSize) rather than cut a word in two or leave the rect.
  bool bestFit = true;
  float minFitRatio = 0.6f;

  /// Width the text takes unwrapped: its widest line. 0 when no measurer is installed.
  float PreferredWidth() const;

  /// The text module installs its measurer at start-up; the UI itself knows no fonts.
  static void SetLineMeasurer(LineMeasurer measurer);

  /// The layout this text asks of the text engine at `sizePx`, in a box of `boxPx` pixels.
  TextLayoutRequest LayoutRequest(int sizePx, Vec2 boxPx) const;

  /// The text as the screen shows it: pixels per canvas unit (canvas scale × the node's world
  /// scale), its rect in pixels, and the best fit there (the wanted size when bestFit is off).
  struct ScreenFit {
    float pixelsPerUnit = 0.0f;
    Vec2 boxPx;
    int wantedPx = 0;
    TextFitResult fit;
  };
  /// Measured once per change of text, style, rect or screen scale.
  ScreenFit FitOnScreen() const;

 private:
  struct FitMemo {
    std::string text;
    std::string font;
    int fontSize = -1;
    bool bold = false;
    bool wrap = true;
    bool richText = true;
    bool bestFit = true;
    float minFitRatio = 0.0f;
    ScreenFit result;
  };
  mutable FitMemo fitMemo_;
};

}  // namespace engine
