// Base of the layout groups: places the active children of its node inside its rect, less padding,
// aligned by childAlignment. It arranges when enabled and again every LateUpdate (after tweens, before
// drawing), so children added or shown during a frame are in place when it is drawn; Arrange() does it now.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class Node;

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void Arrange() = 0;

 protected:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  /// Children taking part: active ones, in sibling order.
  std::vector<Node*> LaidOutChildren() const;
  /// Size inside the padding.
  Vec2 InnerSize() const;
  /// Alignment as fractions: x 0 left .. 1 right, y 0 top .. 1 bottom.
  Vec2 AlignmentFactor() const;
  /// Puts `child` with its top-left corner at `offset` from the padded top-left corner, at `size`.
  void Place(Node& child, Vec2 offset, Vec2 size) const;
};

}  // namespace engine
