// The expert-help experiment, switched off: nobody is in it and expert help takes its "NotLimited" form.
#pragma once

#include <string>

namespace game {

class ExpertTest {
 public:
  static constexpr const char* kKey = "TestExpertPropsPlayer";

  static bool hasTest() { return false; }
  static std::string GetItemType() { return "NotLimited"; }
};

}  // namespace game
