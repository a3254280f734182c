/*
 * Takes the point into the node's local space, where the rect is axis-aligned around its pivot.
 */
#include "engine/ui/RectHit.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

bool RectContainsWorldPoint(const Node& node, Vec2 world) {
  const Affine m = node.WorldMatrix();
  // A near-zero determinant has no usable inverse.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return false;
  const Vec2 local = m.Inverse().Apply(world);
  const Vec2 size = node.Size();
  // Width 100 with pivot 0.5 starts at -50.
  const Vec2 lo = node.rect().pivot * size * -1.0f;
  return Rect{lo.x, lo.y, size.x, size.y}.Contains(local);
}

}  // namespace engine
