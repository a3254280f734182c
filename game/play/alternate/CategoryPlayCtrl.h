// Category mode of the alternate play: the category entrance chooses a category, and the next
// alternate level reads that category's bank instead of the language's list.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class NewGameControl;

class CategoryPlayCtrl : public engine::Component {
 public:
  static inline std::string category;
  /// Cleared when the reader is destroyed, that is when the player leaves the level screen.
  static inline bool isCategoryMode = false;

  NewGameControl* gameControl = nullptr;

  static void SetCategory(const std::string& selected_category, bool ismode);
  /// Reads the category's next question into the controller; false when its bank is empty.
  bool ReadQuestion();

 protected:
  void OnDestroy() override { isCategoryMode = false; }
};

}  // namespace game
