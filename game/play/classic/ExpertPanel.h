// The expert panel over a classic question: one row per expert that knows the level's category —
// owned ones whose call is ready, then owned ones recharging, then the ones not owned. Filled by the
// expert caller at each new level.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

struct Expert;
class SkillOption;

class ExpertPanel : public Dialog<ExpertPanel, PanelId::expertPanel> {
 public:
  static constexpr float kFirstRowY = -125.0f;
  static constexpr float kRowStep = 210.0f;

  /// The rows' parent; its origin is the top of the list.
  engine::Node* list = nullptr;
  std::vector<Expert*> unusedList;
  std::vector<Expert*> usedList;
  std::vector<Expert*> lockList;
  std::vector<SkillOption*> optionsList;
  int themeId = 0;

  void Init();
  /// Re-lays the rows in optionsList order.
  void UpdateList();
  void Reset();
  /// The close button: no call made, and the free first call is gone with it.
  void Close();
  void SetCloseButton(engine::Button& close);

 protected:

 private:
  engine::Subscription close_;
};

/// The panel under `canvas` in the look of theme `themeId`, hidden until opened.
ExpertPanel& AddExpertPanel(engine::Node& canvas, int themeId);

}  // namespace game
