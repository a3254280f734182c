/*
 * Finds the graphic under a point by walking the canvases and their trees backwards through the
 * draw order, so the first graphic that accepts the hit is the topmost and ends the search.
 * Inactive nodes and masks that miss the point cut off their whole subtree before a child is
 * looked at.
 */
#include "engine/ui/Raycaster.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectHit.h"

namespace engine {
namespace {

bool TakesHit(const Graphic& g, Vec2 p) {
  return g.raycastTarget && g.isActiveAndEnabled() && RectContainsWorldPoint(g.node(), p) &&
         CanvasGroup::BlocksRaycastsAt(g.node());
}

// Reverse draw order: children last to first, each before its parent.
Graphic* Search(Node& node, Vec2 p) {
  if (!node.activeSelf() || node.isDestroyPending()) return nullptr;
  // A mask clips its whole subtree, itself included.
  if (const auto* m = node.GetComponent<Mask>(); m && m->enabled() && !RectContainsWorldPoint(node, p)) return nullptr;
  // The index is unsigned, so it is tested before it is decremented: with 3 children the body sees
  // 2, 1, 0.
  for (size_t i = node.childCount(); i-- > 0;) {
    if (Graphic* g = Search(*node.child(i), p)) return g;
  }
  for (size_t i = node.componentCount(); i-- > 0;) {
    if (auto* g = dynamic_cast<Graphic*>(node.component(i)); g && TakesHit(*g, p)) return g;
  }
  return nullptr;
}

}  // namespace

Graphic* Raycaster::HitTest(Vec2 canvasPos) {
  const auto roots = Canvas::RootsInDrawOrder();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (Graphic* g = Search(**it, canvasPos)) return g;
  }
  return nullptr;
}

}  // namespace engine
