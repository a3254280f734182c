// The category-level experiment: group "New" (any id but 0) reads the English category list from the
// "New" folder. No longer assigned; installs from earlier versions keep their group.
#pragma once

#include <string>

namespace game {

class CategoryLevelTest {
 public:
  static constexpr const char* kKey = "TestCategoryPlayer";

  static bool hasTest();
  static int id();
  /// "Normal" for id 0, else "New"; also the folder of the English category list.
  static std::string GetType();
  static bool EnableTest() { return false; }

  // Sent only to players in the experiment.
  static void Report_TestType();
  static void Report_FullAds(const std::string& src);
  static void Report_VideoAds(const std::string& src);
  /// Levels up to 100 only.
  static void Report_LevelPass(int level);
};

}  // namespace game
