// The alternate-play experiment: every new install is put into group "Test" at its first start;
// installs from before it carry no key and keep the classic play.
#pragma once

#include <string>

namespace game {

class NewGameTest {
 public:
  static constexpr const char* kKey = "NewGameTest";

  static bool hasTest();
  static int id();
  /// "Default" for id 0, else "Test".
  static std::string GetType();
  static bool EnableTest() { return true; }
  /// Stores group 1 ("Test").
  static void InitTest();

  // Sent only to players in the experiment, with "Group" → the group name.
  static void Report_VideoAds();
  static void Report_FullAds();
  static void Report_TestType();
};

}  // namespace game
