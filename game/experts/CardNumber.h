// Whole numbers of an expert card file. nlohmann converts any JSON number to int, and a number out of
// int's range (1e41, from a damaged or edited file) makes that conversion undefined: such a field makes
// the card unreadable instead.
#pragma once

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

inline int CardNumber(const nlohmann::json& json, const char* key) {
  const nlohmann::json& value = json.at(key);
  const bool whole = value.is_number_integer();
  const bool inRange = whole && (value.is_number_unsigned() ? value.get<uint64_t>() <= uint64_t{INT_MAX}
                                                            : value.get<int64_t>() >= INT_MIN &&
                                                                  value.get<int64_t>() <= INT_MAX);
  if (!inRange) throw nlohmann::json::type_error::create(302, std::string(key) + " is not a whole number", &value);
  return static_cast<int>(value.get<int64_t>());
}

}  // namespace game
