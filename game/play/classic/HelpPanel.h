// The expert's answer during a classic question: the expert in its quality frame names one, two or
// three options, always the right one among them, fewer the higher its skill in the category; the
// named options get their hint mark. Closing it resumes the clock.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct Expert;
struct Skill;
class Tips;

class HelpPanel : public Dialog<HelpPanel, PanelId::helpPanel> {
 public:
  engine::Image* expertHead = nullptr;
  /// The frame round the head, painted in the quality's colour.
  engine::Node* qulityImg = nullptr;
  engine::Text* hintText = nullptr;
  /// The bubble the hint stands in.
  Tips* tips = nullptr;

  /// The expert's looks and its hint for the level's category.
  void Init(const Expert& expert);
  void ShowHint(const Skill* skill);
  /// The option positions named for `count` options: the right one and `count` - 1 others.
  std::vector<int> GetRandom(int count) const;
  /// Inserts `right` into `count` - 1 of the other positions drawn from `others`.
  static std::vector<int> GetRandom(const std::vector<int>& others, int right, int count);
  /// How many options a skill level names; `coin` is the draw 0 or 1 of levels 2 and 4.
  static int NamedCount(int skillLevel, int coin);
  void Close();
  void SetButtons(engine::Button& ok, engine::Button& close);

 protected:
  void OnEnable() override;

 private:
  std::vector<engine::Subscription> clicks_;
};

/// The help dialog under `canvas` in the look of theme `themeId`, hidden until opened.
HelpPanel& AddHelpPanel(engine::Node& canvas, int themeId);

}  // namespace game
