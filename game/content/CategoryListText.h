// The category list resource: one line per category, the name, two spaces, the unlock level.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct CategoryListContent {
  std::vector<std::string> names;          // in list order
  std::map<std::string, int> levels;       // name → unlock level
};

class CategoryListText {
 public:
  /// The list, or nothing when a level is not an integer, a line has no level or a name repeats;
  /// `why` then names the line.
  static std::optional<CategoryListContent> Parse(std::string_view text, std::string* why = nullptr);
  /// A whole decimal integer with an optional sign and surrounding white space, nothing else.
  static std::optional<int> ParseInteger(std::string_view text);
};

}  // namespace game
