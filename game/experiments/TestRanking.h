// The ranking experiment: one group, "Ranking"; it only reports and does not change the ladder.
#pragma once

#include <string>

namespace game {

class TestRanking {
 public:
  static constexpr const char* kKey = "TestRanking";

  static bool hasTest();
  static int id();
  static std::string GetType() { return "Ranking"; }
  static bool EnableTest() { return false; }
  /// Sent only to players in the experiment.
  static void Report_VideoAds();
};

}  // namespace game
