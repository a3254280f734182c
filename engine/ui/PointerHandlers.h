// Interfaces a component implements to receive pointer events, and the search that routes an event
// to the nearest node up the parent chain that has a component handling it (all such components of
// that node receive it).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  /// Canvas units, y up, origin at the canvas centre.
  Vec2 position;
  Vec2 pressPosition;
  /// Movement since the previous event of this pointer.
  Vec2 delta;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};

/// Receives the release of a press that went down on it, wherever the pointer is then.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};

/// Receives a release over the same handler that received the press.
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

/// While pressed: the pointer slid off the pressed node.
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& e) = 0;
};

/// While pressed: the pointer came back over the pressed node.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

/// A press that moved further than the drag threshold becomes a drag of the nearest drag handler.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& e) = 0;
  virtual void OnDrag(const PointerEventData& e) = 0;
  virtual void OnEndDrag(const PointerEventData& e) = 0;
};

namespace pointer_detail {
template <class H>
H* AsLiveHandler(Component* c) {
  return c->isActiveAndEnabled() ? dynamic_cast<H*>(c) : nullptr;
}
}  // namespace pointer_detail

/// The nearest node from `from` up to its root with a live component implementing H; nullptr if none.
template <class H>
Node* FindHandlerNode(Node* from) {
  for (Node* n = from; n; n = n->parent()) {
    for (size_t i = 0; i < n->componentCount(); ++i) {
      if (pointer_detail::AsLiveHandler<H>(n->component(i))) return n;
    }
  }
  return nullptr;
}

/// Calls `call(handler)` on every live H of `node`. Handlers may hide or destroy nodes meanwhile.
template <class H, class F>
void ExecuteOn(Node* node, F&& call) {
  if (!node) return;
  std::vector<Handle<Component>> targets;
  for (size_t i = 0; i < node->componentCount(); ++i) {
    if (pointer_detail::AsLiveHandler<H>(node->component(i))) targets.emplace_back(node->component(i));
  }
  for (auto& t : targets) {
    if (Component* c = t.Get()) {
      if (H* h = pointer_detail::AsLiveHandler<H>(c)) call(*h);
    }
  }
}

}  // namespace engine
