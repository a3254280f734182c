#include "game/content/ContentLines.h"

#include <algorithm>

namespace game {

QuestionList ContentLines::ParseRecords(std::string text) {
  auto source = std::make_shared<RecordText>();
  source->text = std::move(text);
  const std::string_view all = source->text;

  // Sizing from the tab count saves the regrowth copies on large banks.
  const auto tabs = static_cast<size_t>(std::count(all.begin(), all.end(), '\t'));
  source->fields.reserve(tabs + tabs / 4 + 1);
  std::vector<std::pair<uint32_t, uint32_t>> spans;
  spans.reserve(tabs / 4 + 1);

  ForEachLine(all, [&](std::string_view line) {
    const size_t first = source->fields.size();
    size_t start = 0;
    while (true) {
      const size_t tab = line.find('\t', start);
      if (tab == std::string_view::npos) {
        source->fields.push_back(line.substr(start));
        break;
      }
      source->fields.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    const size_t count = source->fields.size() - first;
    if (count < kMinFields) {
      source->fields.resize(first);
      return;
    }
    spans.emplace_back(static_cast<uint32_t>(first), static_cast<uint32_t>(count));
  });

  QuestionList records;
  records.reserve(spans.size());
  std::shared_ptr<const RecordText> shared = std::move(source);
  for (const auto& [first, count] : spans) records.emplace_back(shared, first, count);
  return records;
}

}  // namespace game
