// Rich-text tags <color=#rrggbb> (or #rrggbbaa) and <size=n>, nestable and closed by </color>, </size>.
// A tag that is malformed or never closed, and a closing tag with nothing open, stay literal text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextSpan {
  std::string text;
  bool hasColor = false;
  Color color = Color::White();
  /// Font size in the caller's units.
  int size = 0;

  bool operator==(const TextSpan&) const = default;
};

class RichText {
 public:
  /// Splits `text` into spans of one style; with `enabled` false the whole text is one literal span.
  static std::vector<TextSpan> Parse(std::string_view text, int baseSize, bool enabled = true);
};

}  // namespace engine
