// The big-box experiment of the alternate play: groups 0 "Small" and 1 "Big"; reports only.
#pragma once

#include <string>

namespace game {

class NewPassBoxTest {
 public:
  static constexpr const char* kKey = "TestBigBox";

  static bool hasTest();
  static int id();
  /// "Small" for id 0, else "Big".
  static std::string GetType();
  static bool EnableTest() { return true; }
  /// When the key is absent: draws one of the two groups and reports it.
  static void InitTest();

  // Sent only to players in the experiment, with the group name as value.
  static void Report_Group();
  static void Report_LevelPassed();
  static void Report_VideoAds();
  static void Report_FullAds();
};

}  // namespace game
