// The canvas every scene root stands for. Draw order is hierarchy order: the active scene first, then
// the persistent scene on top (it holds what must cover every screen, such as scene transitions);
// within a scene a parent before its children, children in sibling order.
#pragma once

#include <vector>

namespace engine {

class Node;

class Canvas {
 public:
  /// Roots of the live scenes, first drawn first.
  static std::vector<Node*> RootsInDrawOrder();
};

}  // namespace engine
