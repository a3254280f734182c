// The question-set experiment, switched off. Its plans were 1 "experimental " (trailing blank as
// reported) and "control", over the test categories below.
#pragma once

#include <array>
#include <string>

namespace game {

class QuestionTest {
 public:
  static constexpr const char* kKey = "QuestionTest";
  static constexpr std::array<const char*, 6> testCategories = {"Pet", "Pop", "Music", "Animal", "Basketball",
                                                                "Disney"};

  static bool hasTest() { return false; }
  /// The plan name of the stored group.
  static std::string GetType();
  /// New English players outside every other experiment; the UI experiment uses the same rule.
  static bool EnableTest();
  /// Draws and stores one of the two groups.
  static void InitTest();
};

}  // namespace game
