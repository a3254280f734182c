// One cell of the category grid: the category's icon, name and reading progress, or its lock with the
// level that opens it. A tap plays an open category, offers to unlock a locked one, and does nothing
// on a category whose questions are all read.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class CategoryEnterItem : public engine::Component {
 public:
  /// Of the cell being filled.
  static inline int unlockLevel = 1;
  static inline bool isForceUnlock = false;

  std::string category;
  /// The cell's visible object.
  engine::Node* obj = nullptr;
  bool isunlock = false;
  /// The reading progress and the group that holds it.
  engine::Image* sliderImg = nullptr;
  engine::Node* Slider = nullptr;
  /// The lock veil and its "LEVEL {0}".
  engine::Node* UnlockObj = nullptr;
  engine::Text* unlockLevelText = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* title = nullptr;
  /// The badge of a category whose questions are all read.
  engine::Node* completeObj = nullptr;
  bool completed = false;

  void InitCategoryItem(const std::string& selected);
  void OnClickItem();
  void SetActive(bool active);
  void SetButton(engine::Button& button);

 private:
  engine::Subscription click_;
};

}  // namespace game
