// The category-mode experiment: group "Category" (any id but 0) turns the category mode on. It is
// no longer assigned; only installs from earlier versions carry it.
#pragma once

#include <string>

namespace game {

class CategoryTest {
 public:
  static constexpr const char* kKey = "TestCategory_model2";

  static bool hasTest();
  static int id();
  /// "Default" for id 0, else "Category".
  static std::string GetType();
  static bool EnableTest() { return false; }

  // Sent only to players in the experiment.
  static void Report_LevelPassed();
  static void Report_VideoAds();
  static void Report_FullAds();
  static void Report_Categories(const std::string& category);
  /// "Retention_<group>" → the login-day count, "7+" from the 8th day on.
  static void Report_Retention();
};

}  // namespace game
