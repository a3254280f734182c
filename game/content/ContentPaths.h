// Names of the packaged content resources, shared by the loaders and the packer.
#pragma once

#include <string>

namespace game {

struct ContentPaths {
  /// "English/" + group + "/category" for English (group "Normal" or "New"), language + "/category" else.
  static std::string CategoryList(const std::string& language, const std::string& englishGroup) {
    return language == "English" ? "English/" + englishGroup + "/category" : language + "/category";
  }
  static std::string CategoryBank(const std::string& language, const std::string& category) {
    return language + "/CategoryDic/" + category;
  }
  /// The alternate-play list.
  static std::string NewGameplay(const std::string& language) { return "NewGameplay/" + language; }
  /// The expert folder: language + "/Experts"; "/Experts1" for the English tutorial groups that have
  /// their own catalogue.
  static std::string ExpertFolder(const std::string& language, bool guideGroup = false) {
    return language + (guideGroup ? "/Experts1" : "/Experts");
  }
  /// The names of one expert quality (0, 1 or 2), one per line.
  static std::string ExpertList(const std::string& language, int quality, bool guideGroup = false) {
    return ExpertFolder(language, guideGroup) + "/total/" + std::to_string(quality);
  }
  /// One expert record (a JSON object).
  static std::string ExpertRecord(const std::string& language, const std::string& name, bool guideGroup = false) {
    return ExpertFolder(language, guideGroup) + "/" + name;
  }
};

}  // namespace game
