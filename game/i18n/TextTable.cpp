/*
 * Turns JSON text into pairs of key and text without throwing on malformed input.
 */
#include "game/i18n/TextTable.h"

#include <nlohmann/json.hpp>

namespace game {

std::optional<std::vector<std::pair<std::string, std::string>>> ParseTextTable(std::string_view text) {
  // The false argument makes a syntax error yield a discarded value, which the is_object test then
  // rejects.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) entries.emplace_back(key, value.get<std::string>());
  }
  return entries;
}

}  // namespace game
