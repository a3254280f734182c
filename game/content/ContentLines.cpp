#include "game/content/ContentLines.h"


#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {
namespace {

// Calls `at(position)` for every tab and line feed of `text`, in order, until it returns false.
// This scan is most of the parsing time of the boot, hence 16 bytes a step where SSE2 exists.
template <class F>
void ForEachSeparator(std::string_view text, F&& at) {
  const char* data = text.data();
  const size_t size = text.size();
  size_t i = 0;
#if defined(__SSE2__)
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i lineFeed = _mm_set1_epi8('\n');
  for (; i + 16 <= size; i += 16) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    auto mask = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, tab), _mm_cmpeq_epi8(chunk, lineFeed))));
    while (mask) {
      if (!at(i + static_cast<size_t>(__builtin_ctz(mask)))) return;
      mask &= mask - 1;
    }
  }
#endif
  for (; i < size; ++i) {
    if ((data[i] == '\t' || data[i] == '\n') && !at(i)) return;
  }
}

}  // namespace

QuestionList ContentLines::ParseRecords(std::string text) {
  auto source = std::make_shared<RecordText>();
  source->text = std::move(text);
  const std::string_view all = source->text;
  auto& fields = source->fields;
  // About one field per 20 characters of real content; a close guess saves the regrowth copies.
  fields.reserve(all.size() / 16 + 8);
  std::vector<std::pair<uint32_t, uint32_t>> spans;
  spans.reserve(all.size() / 128 + 1);

  size_t lineStart = 0;   // where the current line begins
  size_t fieldStart = 0;  // where the current field begins
  size_t lineFirst = 0;   // index in `fields` of the line's first field
  // Ends the line at `end`; false when it is empty, which ends the reading.
  auto endLine = [&](size_t end) {
    if (end == lineStart) return false;
    fields.push_back(all.substr(fieldStart, end - fieldStart));
    const size_t count = fields.size() - lineFirst;
    if (count < kMinFields) {
      fields.resize(lineFirst);
    } else {
      spans.emplace_back(static_cast<uint32_t>(lineFirst), static_cast<uint32_t>(count));
    }
    lineStart = fieldStart = end + 1;
    lineFirst = fields.size();
    return true;
  };
  bool reading = true;
  ForEachSeparator(all, [&](size_t at) {
    if (all[at] == '\t') {
      fields.push_back(all.substr(fieldStart, at - fieldStart));
      fieldStart = at + 1;
      return true;
    }
    return reading = endLine(at);
  });
  if (reading && lineStart < all.size()) endLine(all.size());

  QuestionList records;
  records.reserve(spans.size());
  std::shared_ptr<const RecordText> shared = std::move(source);
  for (const auto& [first, count] : spans) records.emplace_back(shared, first, count);
  return records;
}

}  // namespace game
