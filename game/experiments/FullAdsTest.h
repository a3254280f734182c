// The interstitial-pacing experiment, switched off: the alternate play may show interstitials from
// level 3 on, 30 seconds apart. Its groups were 0 "60s", 1 "50s", 2 "70s".
#pragma once

#include <string>

namespace game {

class FullAdsTest {
 public:
  static constexpr const char* kKey = "FullAdsTest2";

  static bool hasTest() { return false; }
  static int GetLevel() { return 3; }
  static int GetTimespan() { return 30; }
  /// The name of the stored group.
  static std::string GetType();
  /// New players in the test areas "cn" or "io", or English ones outside every other experiment.
  static bool EnableTest();
  /// Draws and stores one of the three groups, logging "FullAdsTest2 <id>".
  static void InitTest();
};

}  // namespace game
