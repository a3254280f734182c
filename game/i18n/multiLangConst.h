// The built-in text table: a few fixed labels (loading, quit, privacy, rating …) whose texts are
// compiled into the program, for every interface language. Labels show them through multiLangHandler.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace game {

class multiLangConst {
 public:
  using Table = std::map<std::string, std::map<std::string, std::string>>;

  /// Language name → (key → text), for the 17 names of GameCommon::languageList.
  static const Table& LangMap();
  /// The text of `key` in `language`; nothing when either is not in the table.
  static std::optional<std::string> GetValue(const std::string& language, const std::string& key);
};

}  // namespace game
