// The automatic-hint experiment, switched off: no player gets an automatic answer hint. Its groups
// were 1 "AutoHintLevel4", 2 "AutoHintLevel7", others "Normal".
#pragma once

#include <string>

namespace game {

class HintTest {
 public:
  static constexpr const char* kKey = "AutoHintTest";

  static bool hasTest() { return false; }
  static bool isHasAutoHint() { return false; }
  /// The name of the stored group.
  static std::string GetType();
  /// New players outside every other experiment.
  static bool EnableTest();
  /// Draws and stores one of the three groups.
  static void InitTest();
};

}  // namespace game
