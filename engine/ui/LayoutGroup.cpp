#include "engine/ui/LayoutGroup.h"

#include "engine/scene/Node.h"

namespace engine {

std::vector<Node*> LayoutGroup::LaidOutChildren() const {
  std::vector<Node*> out;
  for (size_t i = 0; i < node().childCount(); ++i) {
    Node* c = node().child(i);
    if (c->activeSelf() && !c->isDestroyPending()) out.push_back(c);
  }
  return out;
}

Vec2 LayoutGroup::InnerSize() const {
  const Vec2 size = node().Size();
  return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vec2 LayoutGroup::AlignmentFactor() const {
  const int a = static_cast<int>(childAlignment);  // rows of three: upper, middle, lower
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::Place(Node& child, Vec2 offset, Vec2 size) const {
  // Anchored at the parent's top-left corner, so positions do not depend on the parent's pivot.
  RectTransform& r = child.rect();
  r.anchorMin = r.anchorMax = {0.0f, 1.0f};
  r.sizeDelta = size;
  const float left = padding.left + offset.x;
  const float top = padding.top + offset.y;
  r.anchoredPosition = {left + r.pivot.x * size.x, -(top + (1.0f - r.pivot.y) * size.y)};
}

}  // namespace engine
