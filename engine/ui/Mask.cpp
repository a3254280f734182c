/*
 * Walks from the node up to its root and fails at the first enabled mask whose rect misses the
 * point.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectHit.h"

namespace engine {

bool Mask::PassesMasks(const Node& node, Vec2 world) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (const auto* m = n->GetComponent<Mask>(); m && m->enabled() && !RectContainsWorldPoint(*n, world)) return false;
  }
  return true;
}

}  // namespace engine
