// One expert's row in the expert panel of a classic question: portrait in its quality frame, name,
// the skill for the level's category, and the call button. Tapping an owned expert calls it: the
// first call ever is free, each expert has a free call every four hours, any other call costs
// energy; short of energy the shop opens on its energy page.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/experts/Skill.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct Expert;
class SkillItem;
class SkillUseBtn;

class SkillOption : public engine::Component {
 public:
  /// Seconds between two free calls of one expert.
  static constexpr int freetime = 14400;
  static constexpr const char* kFreeTimeKey = "FreeTime_Of_{0}";
  static constexpr int kNeverCalledHours = 999;

  /// The live table entry.
  Expert* expert = nullptr;
  Skill skill;
  SkillItem* skillItem = nullptr;
  SkillUseBtn* useBtn = nullptr;
  engine::Text* name = nullptr;
  engine::Image* expertHead = nullptr;
  /// The row's plate: `usedSpr` once called (or while its free call recharges), else `unusedSpr`.
  engine::Node* type = nullptr;
  engine::Color usedSpr;
  engine::Color unusedSpr;
  /// The veil over an expert the player does not own.
  engine::Node* mask = nullptr;
  engine::Node* qulityImg = nullptr;
  bool beUsed = false;

  void Init(Expert& expert, const std::string& category);
  void OnClick();
  void OnClick_Free();
  void OnClick_30Energy();
  bool CheckTime() const;
  static bool CheckTime(const Expert& expert);
  /// Whole seconds since the expert's last free call (written as 999 hours ago when absent).
  int CountFreeTime() const;
  static int CountFreeTime(const Expert& expert);
  void ResetFreeTime();
  void Remove_From_UnusedList();
  void SetButton(engine::Button& button);

 protected:
  /// In the "NotLimited" form the plate and the button follow the free-call clock every frame.
  void Update() override;

 private:
  /// The help panel in place of the expert panel, the call reported and the question marked used.
  void CallExpert();
  void ShowPlate(bool used);
  engine::Subscription click_;
};

/// A row of `width` under `parent` at `pos`.
SkillOption& AddSkillOption(engine::Node& parent, const std::string& name, engine::Vec2 pos, float width, int themeId);

}  // namespace game
