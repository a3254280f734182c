// Where a line may break: after spaces; between Thai words (libthai's dictionary when built with it,
// else between clusters); between any two Japanese or Chinese characters, keeping closing punctuation
// with what precedes it.
#pragma once

#include <string>
#include <vector>

#include "engine/text/Script.h"

namespace engine {

class LineBreaks {
 public:
  /// `result[i]` is true when a line may start at `text[i]` (never at 0).
  static std::vector<bool> Opportunities(const std::u32string& text);
};

}  // namespace engine
