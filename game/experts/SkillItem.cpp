/*
 * Builds and drives the row that shows one skill. AddSkillItem creates the icon, the empty stars
 * with a filled star as first child of each, and the gleam, and stores pointers to them in the
 * SkillItem. Init then sets what is visible from the skill, and UpAnim plays the win of a single
 * star on top of that state.
 */
#include "game/experts/SkillItem.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/content/GameData.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

constexpr float kJumpFrom = 3.0f;
constexpr float kJumpSeconds = 0.3f;
constexpr float kFlashFrom = 46.0f;
constexpr float kFlashSeconds = 0.4f;

// Relies on the filled image being the star's first child, as AddSkillItem builds it.
engine::Image* Filled(engine::Node* star) {
  if (!star || star->childCount() == 0) return nullptr;
  return star->child(0)->GetComponent<engine::Image>();
}

}  // namespace

void SkillItem::Init(const Skill& shown, bool /*isUpAnim*/) {
  skill = shown;
  if (icon) icon->sprite = GameData::GetCategoryIcon(skill.category);
  for (int i = 0; i < kStars; ++i) {
    engine::Node* star = stars[static_cast<size_t>(i)];
    if (!star) continue;
    // With level 2 and maxlevel 4, stars 0 to 3 show, 0 and 1 of them filled, and star 4 is
    // hidden.
    star->SetActive(i < skill.maxlevel);
    if (star->childCount() > 0) star->child(0)->SetActive(i < skill.level);
  }
  if (flash) flash->color.a = 0.0f;
}

// Only animates: the filled child must already be active, so Init with the raised level comes
// first.
void SkillItem::UpAnim(int i) {
  if (i < 0 || i >= kStars || !stars[static_cast<size_t>(i)]) return;
  engine::Node& star = *stars[static_cast<size_t>(i)];
  star.rect().localScale = {kJumpFrom, kJumpFrom};
  engine::Tweens::Scale(star, 1.0f, kJumpSeconds).Ease(engine::Ease::OutQuad);
  if (engine::Image* filled = Filled(&star)) {
    filled->color = engine::Color::Clear();
    engine::Tweens::Color(*filled, engine::Color::White(), kJumpSeconds);
  }
  if (flash) {
    flash->color.a = 0.6f;
    flash->node().rect().anchoredPosition.y = kFlashFrom;
    // The gleam moves from 46 above the row's centre to 46 below it, then turns transparent again.
    engine::Tweens::MoveY(flash->node(), -kFlashFrom, kFlashSeconds).OnComplete([this] { flash->color.a = 0.0f; });
  }
}

SkillItem& AddSkillItem(engine::Node& parent, const char* name, engine::Vec2 pos, float width) {
  engine::Node& row = parent.AddChild(name);
  row.rect().anchoredPosition = pos;
  row.rect().sizeDelta = {width, 100.0f};
  auto& item = row.AddComponent<SkillItem>();
  const float left = -width / 2.0f;
  item.icon = &AddImage(row, "Icon", "", {left + 45.0f, 0.0f}, {84.0f, 84.0f}, engine::Color::White(), true);
  // The stars share what the icon's 100 units leave. At width 600 a step is 100, and the centres
  // lie at -150, -50, 50, 150 and 250, so the last star ends at the right edge, 300.
  const float step = (width - 100.0f) / SkillItem::kStars;
  for (int i = 0; i < SkillItem::kStars; ++i) {
    const engine::Vec2 at{left + 100.0f + step * (static_cast<float>(i) + 0.5f), 0.0f};
    engine::Image& empty = AddImage(row, "Star" + std::to_string(i), "settings/star_empty", at, {step, step},
                                    engine::Color::Hex(0xb9b2d6), true);
    AddImage(empty.node(), "Filled", "settings/star", {0.0f, 0.0f}, {step, step}, engine::Color::White(), true);
    item.stars[static_cast<size_t>(i)] = &empty.node();
  }
  item.flash = &AddImage(row, "Flash", "", {0.0f, kFlashFrom}, {width, 20.0f}, engine::Color::White());
  item.flash->color.a = 0.0f;
  return item;
}

}  // namespace game
