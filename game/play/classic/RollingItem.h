// One slot of the category roll: a category's icon, display name and rank, and the "new" tag. A press
// on an enabled slot starts the level on its category.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class RollingItem : public engine::Component, public engine::PointerDownHandler {
 public:
  std::string category;
  engine::Text* name = nullptr;
  engine::Image* categoryIcon = nullptr;
  engine::Text* rankText = nullptr;
  /// The "new" tag.
  engine::Node* newTap = nullptr;
  /// The slot accepts presses.
  bool enable = true;
  /// The slot shows the category that unlocked at this level.
  bool isnew = false;

  /// Shows `category` (name, icon, rank) without the new tag.
  void SetCategory(const std::string& category);
  void SetNew(bool isNew);
  /// Starts the level on the slot's category and closes the roll.
  void OnClick();

  void OnPointerDown(const engine::PointerEventData& e) override;
};

}  // namespace game
