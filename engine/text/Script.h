// Writing systems the interface languages use, detected per character so each run is shaped with the
// right HarfBuzz script.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class Script { Common, Latin, Cyrillic, Arabic, Devanagari, Thai, Hangul, Han, Kana };

class Scripts {
 public:
  static Script Of(char32_t cp);
  /// ISO 15924 tag for HarfBuzz ("Latn", "Arab", …); "Zyyy" for Common.
  static const char* Tag(Script script);
  /// Script per character, with Common characters (spaces, digits, punctuation) joined to the run
  /// they sit in: the preceding script, or the following one at the start.
  static std::vector<Script> Resolve(const std::u32string& text);
  /// True for combining marks that belong to the preceding character's cluster.
  static bool IsMark(char32_t cp);
  /// True where a line may be cut before `text[i]` without splitting a cluster.
  static bool IsClusterStart(const std::u32string& text, size_t i);
};

}  // namespace engine
