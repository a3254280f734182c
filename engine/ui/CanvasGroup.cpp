/*
 * Answers each query by walking from the node up to the root and combining the enabled groups met;
 * a disabled group neither counts nor stops the walk.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine {

float CanvasGroup::AlphaOf(const Node& node) {
  float a = 1.0f;
  for (const Node* n = &node; n; n = n->parent()) {
    if (const auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
      // Applied before the ignore check, so the group's own alpha counts: 0.5 inside 0.8 gives
      // 0.4, or 0.5 if the inner group ignores its parents.
      a *= g->alpha;
      if (g->ignoreParentGroups) break;
    }
  }
  return a;
}

bool CanvasGroup::InteractableAt(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (const auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
  for (const Node* n = &node; n; n = n->parent()) {
    if (const auto* g = n->GetComponent<CanvasGroup>(); g && g->enabled()) {
      if (!g->blocksRaycasts) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

}  // namespace engine
