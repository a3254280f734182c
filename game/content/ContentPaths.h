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
};

}  // namespace game
