// A text element: font, size, colour, alignment, wrapping, rich-text tags and up to two outlines.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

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

  /// The font size, in the unit of `wantedSize`, at which the text fits a box of `box` in that unit
  /// (best fit); `wantedSize` when bestFit is off or no fitter is installed. Cached per input.
  int FittedSize(int wantedSize, Vec2 box) const;
  /// Chooses a size for (text, wanted size, box, floor); installed by the text module like the measurer.
  using Fitter = std::function<int(const Text& text, int wantedSize, Vec2 box, int minSize)>;
  static void SetFitter(Fitter fitter);

 private:
  struct FitMemo {
    std::string text;
    std::string font;
    int wanted = -1;
    Vec2 box;
    bool bold = false;
    bool wrap = true;
    int minSize = 0;
    int size = 0;
  };
  mutable FitMemo fitMemo_;
};

}  // namespace engine
