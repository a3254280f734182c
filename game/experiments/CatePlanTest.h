// The head-level category-plan experiment, switched off: every player gets the "Normal" plan.
#pragma once

#include <string>

namespace game {

class CatePlanTest {
 public:
  static constexpr const char* kKey = "TestHeadLevelPlayer_V2.3";

  static bool hasTest() { return false; }
  static std::string GetType() { return "Normal"; }
};

}  // namespace game
