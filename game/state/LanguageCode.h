// Two-letter codes of the five question languages, as the level-pass analytics event reports them.
#pragma once

namespace game {

struct LanguageCode {
  static constexpr const char* English = "EN";
  static constexpr const char* Spanish = "SP";
  static constexpr const char* French = "FR";
  static constexpr const char* German = "DE";
  static constexpr const char* Portuguese = "PT";
};

}  // namespace game
