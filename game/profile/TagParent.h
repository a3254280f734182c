// The profile's grid of category tags: three a row in a list that scrolls, one tag per category of
// the current language's list.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
class ScrollList;
}  // namespace engine

namespace game {

class CategoryTag;

class TagParent : public engine::Component {
 public:
  static constexpr int kColumns = 3;

  /// The tags of the rows made so far.
  std::vector<CategoryTag*> tagList;
  engine::ScrollList* scroll = nullptr;
  int themeId = 0;

 protected:
  /// Fills the rows with the categories of the current language.
  void Start() override;
};

/// The tag grid under `parent` at `pos` filling `size`, in the look of theme `themeId`.
TagParent& AddTagParent(engine::Node& parent, engine::Vec2 pos, engine::Vec2 size, int themeId);

}  // namespace game
