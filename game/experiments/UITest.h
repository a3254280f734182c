// The UI experiment, switched off: every player is in the control form (id 0, "Control"); the UI
// variants on the screens therefore always show their control layout. The other group was "Experimental".
#pragma once

#include <string>

#include "game/experiments/QuestionTest.h"

namespace game {

class UITest {
 public:
  static constexpr const char* kKey = "TestExpressPlayer";

  static bool hasTest() { return false; }
  static int id() { return 0; }
  static std::string GetType() { return "Control"; }
  static bool EnableTest() { return QuestionTest::EnableTest(); }
};

}  // namespace game
