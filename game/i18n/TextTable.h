// One UI text file: a flat JSON object of key → text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// The string entries of a UI text file in file order; nothing when the text is no JSON object.
/// Entries whose value is not a string are skipped.
std::optional<std::vector<std::pair<std::string, std::string>>> ParseTextTable(std::string_view text);

}  // namespace game
