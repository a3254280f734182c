// Names of the five question languages and their two-letter codes.
#pragma once

#include <map>
#include <string>

namespace game {

struct LanguageList {
  static constexpr const char* English = "English";
  static constexpr const char* Spanish = "Spanish";
  static constexpr const char* French = "French";
  static constexpr const char* German = "German";
  static constexpr const char* Portuguese = "Portuguese";

  /// Language name → code ("English" → "EN").
  static const std::map<std::string, std::string> LanguageCode;
};

}  // namespace game
