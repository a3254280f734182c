#include "game/content/CategoryListText.h"

#include <charconv>

#include "game/content/ContentLines.h"

namespace game {

std::optional<int> CategoryListText::ParseInteger(std::string_view text) {
  // Surrounding white space is allowed, as in the integer reading of the platform that wrote the lists.
  const size_t from = text.find_first_not_of(" \t\r");
  if (from == std::string_view::npos) return std::nullopt;
  text = text.substr(from, text.find_last_not_of(" \t\r") - from + 1);
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<CategoryListContent> CategoryListText::Parse(std::string_view text, std::string* why) {
  CategoryListContent list;
  bool ok = true;
  ContentLines::ForEachLine(text, [&](std::string_view line) {
    if (!ok) return;
    // The name is the piece before the first run of two spaces, the level the piece after it.
    const size_t split = line.find("  ");
    std::optional<int> level;
    if (split != std::string_view::npos) {
      std::string_view rest = line.substr(split + 2);
      rest = rest.substr(0, rest.find("  "));
      level = ParseInteger(rest);
    }
    const std::string name(line.substr(0, split));
    if (!level) {
      if (why) *why = "category line without an integer level: \"" + std::string(line) + "\"";
      ok = false;
      return;
    }
    if (!list.levels.emplace(name, *level).second) {
      if (why) *why = "category named twice: \"" + name + "\"";
      ok = false;
      return;
    }
    list.names.push_back(name);
  });
  if (!ok) return std::nullopt;
  return list;
}

}  // namespace game
