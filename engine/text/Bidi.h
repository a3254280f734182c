// Bidirectional order through FriBidi: embedding levels per character and the visual order of runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Bidi {
 public:
  /// Embedding level of each character (even = left-to-right, odd = right-to-left). The paragraph
  /// direction follows its first strong character; `rtlParagraph` reports it.
  static std::vector<uint8_t> Levels(const std::u32string& paragraph, bool* rtlParagraph = nullptr);
  /// Visual order of runs given their levels in logical order (rule L2: reverse every sequence at
  /// level k or above, from the highest level down to the lowest odd one).
  static std::vector<size_t> VisualOrder(const std::vector<uint8_t>& runLevels);
};

}  // namespace engine
