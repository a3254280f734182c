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

  /// Japanese and Thai text cut into lines of at most 14 (Japanese) or 20 (Thai) characters, the
  /// width widened when `lines` lines would not hold the text; each cut falls where a line may break
  /// (between Thai words, never before a Japanese full stop or small kana). Text of other languages,
  /// and text with colour tags, comes back unchanged.
  static std::string GetNstring(const std::string& text, int lines);

 protected:
  void Start() override;
};

}  // namespace game
