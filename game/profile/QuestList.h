// One of the answered-question browser's four lists: its tab, and a recycling list of rows that is
// only ever as long as the screen, however many answers it holds.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/content/QuestionRecord.h"

namespace engine {
class Node;
class ScrollList;
}  // namespace engine

namespace game {

class TagButton;

class QuestList : public engine::Component {
 public:
  static constexpr float kRowHeight = 200.0f;

  bool switchOn = false;
  TagButton* tagBtn = nullptr;
  engine::ScrollList* scrollControl = nullptr;
  /// Builds a row's parts.
  std::function<void(engine::Node& row)> item;
  QuestionList questList;

  /// Shows or hides the list and lights its tab.
  void SetSwitch(bool on);
  /// Shows `list` from its top.
  void OpenList(const QuestionList& list);
  /// The list's bind callback.
  void Init(int index, engine::Node& row);
};

}  // namespace game
