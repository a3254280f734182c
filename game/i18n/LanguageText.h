// A text element that takes its words from the UI text store at start-up, and the line-wrapping rule
// for the two languages written without spaces between words.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class LanguageText : public engine::Component {
 public:
  std::string File;
  std::string Key;

  /// Japanese and Thai text cut into at most `lines` lines of 14 (Japanese) or 20 (Thai) characters,
  /// widened when that would need more lines. Text of other languages, and text with colour tags,
  /// comes back unchanged.
  static std::string GetNstring(const std::string& text, int lines);

 protected:
  void Start() override;
};

}  // namespace game
