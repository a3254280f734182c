// The UI text store: flat key → text tables read from the packaged files of the current language
// ("Localization/<language>/*.json"). Every screen that builds a text asks it by key.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace game {

class LanguageService {
 public:
  /// Names of the files read for the current language, in reading order (file name order).
  static inline std::vector<std::string> Files;
  static inline std::map<std::string, std::unordered_map<std::string, std::string>> StringsByFile;
  /// Every key of every file; the first file that defines a key wins.
  static inline std::unordered_map<std::string, std::string> Strings;

  /// Rebuilds the store for the stored "Language".
  static void ReadJsonFiles();
  /// Rebuilds the store for `language` (one of the game's languages).
  static void ReadJsonFiles(const std::string& language);
  /// The text of `key`, or `defaultValue` (logged) when absent.
  static std::string GetStringByKey(const std::string& key, const std::string& defaultValue = "");
  /// The text of `key` in the named file only.
  static std::string GetFromFile(const std::string& file, const std::string& key, const std::string& defaultValue = "");
};

}  // namespace game
