/*
 * Splits question text into records in one pass that stores offsets instead of copying fields.
 * Feed notes each tab, EndLine turns a finished line into a span or drops it, and Finish moves
 * text and offsets into one block shared by the records. Pieces must arrive in order and Finish
 * comes last, since it empties the offsets. Offsets count from the start of the whole text, so a
 * line may cross pieces.
 */
#include "game/content/ContentLines.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {

QuestionList ContentLines::ParseRecords(std::string_view text) {
  engine::ByteBuffer copy(text.size());
  if (!text.empty()) std::memcpy(copy.data(), text.data(), text.size());
  Scanner scanner(text.size());
  scanner.Feed(copy.view());
  return scanner.Finish(std::move(copy));
}

ContentLines::Scanner::Scanner(size_t expectedSize) {
  // Real content has a field every 20 characters or so and a line every 150.
  ends_.reserve(expectedSize / 20 + 8);
  spans_.reserve(expectedSize / 150 + 1);
}

// "a\tb\tc\td\n" at the start of the text gives ends 1, 3, 5, 7 and the span {0, 0, 4}; the next
// line then starts at 8 with its first end at index 4.
bool ContentLines::Scanner::EndLine(size_t end) {
  if (end == lineStart_) return false;
  ends_.push_back(static_cast<uint32_t>(end));
  const size_t count = ends_.size() - lineFirst_;
  if (count < kMinFields) {
    // Takes back the ends of a skipped line, so ends_ holds only fields of kept records.
    ends_.resize(lineFirst_);
  } else {
    spans_.push_back({static_cast<uint32_t>(lineStart_), static_cast<uint32_t>(lineFirst_), static_cast<uint32_t>(count)});
  }
  lineStart_ = end + 1;
  lineFirst_ = ends_.size();
  return true;
}

void ContentLines::Scanner::Feed(std::string_view piece) {
  // This scan is most of the parsing time of the boot, hence 16 bytes a step where SSE2 exists, and
  // a loop without the line-end test for the many steps that hold tabs only.
  const size_t base = offset_;
  offset_ += piece.size();
  if (!reading_) return;
  const char* data = piece.data();
  const size_t size = piece.size();
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i lineFeed = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    auto tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, tab)));
    const auto lineFeeds = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lineFeed)));
    if (lineFeeds == 0) {
      // Clearing the lowest set bit each time yields the tabs in ascending order: mask 36 gives 2,
      // then 5.
      for (; tabs; tabs &= tabs - 1) ends_.push_back(static_cast<uint32_t>(base + i + static_cast<size_t>(__builtin_ctz(tabs))));
      continue;
    }
    // Tabs and line feeds are taken in text order, because EndLine counts the ends pushed since
    // the line began.
    for (unsigned all = tabs | lineFeeds; all; all &= all - 1) {
      const auto at = static_cast<size_t>(__builtin_ctz(all));
      if (lineFeeds & (1u << at)) {
        if (!(reading_ = EndLine(base + i + at))) return;
      } else {
        ends_.push_back(static_cast<uint32_t>(base + i + at));
      }
    }
  }
#endif
  for (; i < size; ++i) {
    if (data[i] == '\t') {
      ends_.push_back(static_cast<uint32_t>(base + i));
    } else if (data[i] == '\n' && !(reading_ = EndLine(base + i))) {
      return;
    }
  }
}

QuestionList ContentLines::Scanner::Finish(engine::ByteBuffer text) {
  // The last line may lack a line feed; after a final line feed lineStart_ equals offset_ and
  // nothing is left to end.
  if (reading_ && lineStart_ < offset_) EndLine(offset_);
  auto source = std::make_shared<RecordText>();
  source->text = std::move(text);
  source->ends = std::move(ends_);
  source->ends.shrink_to_fit();
  QuestionList records;
  records.reserve(spans_.size());
  std::shared_ptr<const RecordText> shared = std::move(source);
  for (const Span& span : spans_) records.emplace_back(shared, span.start, span.first, span.count);
  return records;
}

}  // namespace game
