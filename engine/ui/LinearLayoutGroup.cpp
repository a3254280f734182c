/*
 * Each pass collects the children, optionally sets the widths of a row's texts, then measures
 * everything and moves one cursor along the main axis. The text widths must be set before
 * measuring, since the total length and every position come from the measured sizes.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {

void LinearLayoutGroup::FitTextWidths(const std::vector<Node*>& children) const {
  // Needs at least one child, as size() - 1 is unsigned and would wrap; Arrange returns early on
  // an empty list.
  float fixed = spacing * static_cast<float>(children.size() - 1);
  for (Node* c : children) {
    const Text* t = c->GetComponent<Text>();
    if (!t || t->wrap) fixed += c->Size().x;
  }
  const float room = std::max(0.0f, InnerSize().x - fixed);
  for (Node* c : children) {
    const Text* t = c->GetComponent<Text>();
    if (t && !t->wrap) c->rect().sizeDelta.x = std::min(t->PreferredWidth(), room);
  }
}

void LinearLayoutGroup::Arrange() {
  std::vector<Node*> children = LaidOutChildren();
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  if (fitTextWidths && !vertical_) FitTextWidths(children);
  std::vector<Vec2> sizes;
  float length = spacing * static_cast<float>(children.size() - 1);
  for (Node* c : children) {
    sizes.push_back(c->Size());
    length += vertical_ ? sizes.back().y : sizes.back().x;
  }
  const Vec2 inner = InnerSize();
  const Vec2 align = AlignmentFactor();
  // Spare length times alignment: 200 units of children in 300 start at 0, 50 or 100.
  float along = ((vertical_ ? inner.y : inner.x) - length) * (vertical_ ? align.y : align.x);
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 s = sizes[i];
    const float across = vertical_ ? (inner.x - s.x) * align.x : (inner.y - s.y) * align.y;
    Place(*children[i], vertical_ ? Vec2{across, along} : Vec2{along, across}, s);
    along += (vertical_ ? s.y : s.x) + spacing;
  }
}

}  // namespace engine
