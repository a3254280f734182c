// The line rules shared by every question resource: split at line feeds, stop at the first empty
// line, keep a line only when it has more than three tab-separated fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/ByteBuffer.h"
#include "game/content/QuestionRecord.h"

namespace game {

class ContentLines {
 public:
  /// Fewer fields than this and a line is skipped.
  static constexpr size_t kMinFields = 4;

  /// The records of `text`.
  static QuestionList ParseRecords(std::string_view text);

  /// Finds the records of a text given piece by piece, in order, as it is deciphered: each byte is
  /// looked at once, while it is still in cache.
  class Scanner {
   public:
    /// `expectedSize`: about how long the text will be (for the reservations).
    explicit Scanner(size_t expectedSize);
    /// The next piece of the text.
    void Feed(std::string_view piece);
    /// The records of the whole text, which they take.
    QuestionList Finish(engine::ByteBuffer text);

   private:
    struct Span {
      uint32_t start;
      uint32_t first;
      uint32_t count;
    };
    /// Ends the line at `end`; false when it is empty, which ends the reading.
    bool EndLine(size_t end);

    std::vector<uint32_t> ends_;
    std::vector<Span> spans_;
    size_t offset_ = 0;     // where the next piece starts in the text
    size_t lineStart_ = 0;  // where the current line begins
    size_t lineFirst_ = 0;  // index in ends_ of the line's first field
    bool reading_ = true;
  };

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
