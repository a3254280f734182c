// The free-coins experiment (the group and reports the free-coins panel GetMoneyPanel carries):
// group "Change" (any id but 0) offers the free-coins panel instead of the shop when coins run
// short. No longer assigned; installs from earlier versions keep their group.
#pragma once

#include <string>

namespace game {

class FreeCoinsTest {
 public:
  static constexpr const char* kKey = "TestStarCoinsPlayer";

  static bool hasTest();
  static int id();
  /// "Constant" for id 0, else "Change".
  static std::string GetType();
  static bool EnableTest() { return false; }

  // Sent only to players in the experiment.
  static void Report_TestType();
  /// Group → src; "special" when the panel's own video pays.
  static void Report_VideoAds(const std::string& src);
  static void Report_FullAdsType(const std::string& src);
  /// Levels up to 100 only.
  static void Report_LevelPass(int level);
};

}  // namespace game
