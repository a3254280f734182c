// The tutorial experiment: groups 0 "Normal", 1 "ExactProps", 2 "StartProps", 3 "Both". Nobody is
// entered any more; players who carry the key keep their group. Every report names "ExactProps".
#pragma once

#include <string>

namespace game {

class GuideTest {
 public:
  static constexpr const char* kKey = "GuideTestID";

  static bool hasTest();
  static int id();
  /// "ExactProps" whatever the group.
  static std::string GetType() { return "ExactProps"; }
  static bool EnableTest() { return false; }
  /// When the key is absent: draws one of the four groups, logs it and reports the assignment.
  static void InitTest();
  /// Groups 1 and 3: every booster from level 1, each with its tutorial on the first press.
  static bool BoostersOnFirstPress();
  /// English players of groups 2 and 3 read their expert lists from the alternate folder.
  static bool UsesAlternateExperts();

  static void Report_TestType();
  /// Two events: "ExactProps" → src, then "Type" → "ExactProps".
  static void Report_VideoAds(const std::string& src);
  /// Two events: "Type" → "ExactProps", then "ExactProps" → src.
  static void Report_FullAds(const std::string& src);
  static void Report_LevelPass(int level);
};

}  // namespace game
