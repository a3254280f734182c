// One skill of an expert on screen: the category's icon and up to five stars, filled to the skill's
// level. Used by the expert card and by the rows of the expert panel.
#pragma once

#include <array>

#include "engine/core/Math.h"

#include "engine/scene/Component.h"
#include "game/experts/Skill.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

class SkillItem : public engine::Component {
 public:
  static constexpr int kStars = 5;

  Skill skill;
  engine::Image* icon = nullptr;
  /// The gleam that sweeps down when a star is won.
  engine::Image* flash = nullptr;
  /// Each star shows its filled child up to the skill's level.
  std::array<engine::Node*, kStars> stars{};

  /// Star i shows while i < maxlevel, its filled child while i < level.
  void Init(const Skill& skill, bool isUpAnim);
  /// Star i jumps in from scale 3 while it turns opaque; the gleam sweeps over.
  void UpAnim(int i);
};

/// A skill display of `width` at `pos`: the icon on the left, the stars to its right.
SkillItem& AddSkillItem(engine::Node& parent, const char* name, engine::Vec2 pos, float width);

}  // namespace game
