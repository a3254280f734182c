// Opacity group: multiplies the alpha of everything beneath it and can make the subtree ignore input.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  /// When false, buttons beneath do not react.
  bool interactable = true;
  /// When false, the subtree is transparent to pointer hits.
  bool blocksRaycasts = true;
  /// When true, enclosing groups do not affect this subtree.
  bool ignoreParentGroups = false;

  /// The product of the alphas of the groups enclosing `node` (its own included).
  static float AlphaOf(const class Node& node);
  static bool InteractableAt(const class Node& node);
  static bool BlocksRaycastsAt(const class Node& node);
};

}  // namespace engine
