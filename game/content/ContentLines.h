// The line rules shared by every question resource: split at line feeds, stop at the first empty
// line, keep a line only when it has more than three tab-separated fields.
#pragma once

#include <string>
#include <string_view>

#include "game/content/QuestionRecord.h"

namespace game {

class ContentLines {
 public:
  /// Fewer fields than this and a line is skipped.
  static constexpr size_t kMinFields = 4;

  /// The records of `text`, which the records take ownership of.
  static QuestionList ParseRecords(std::string text);

  /// Calls `line` for each line up to (not including) the first empty one.
  template <class F>
  static void ForEachLine(std::string_view text, F&& line) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      const std::string_view current = text.substr(start, end - start);
      if (current.empty()) return;
      line(current);
      start = end + 1;
    }
  }
};

}  // namespace game
