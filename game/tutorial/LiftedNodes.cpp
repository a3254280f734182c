/*
 * Moves nodes under another parent and back, keeping a record of each lifted node's parent,
 * sibling index and anchored position until it is put back.
 */
#include "game/tutorial/LiftedNodes.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace game {

void LiftedNodes::Lift(engine::Node& node, engine::Node& layer, int index) {
  if (!node.parent()) return;
  // Saved before SetParent, which replaces the very parent and index that PutBack needs.
  places_.push_back({&node, node.parent(), node.siblingIndex(), node.rect().anchoredPosition});
  const engine::Vec2 world = node.WorldPosition();
  node.SetParent(layer, index);
  node.SetWorldPosition(world);
}

void LiftedNodes::PutBack(engine::Node& node) {
  const auto found = std::find_if(places_.begin(), places_.end(), [&node](const Place& p) { return p.node == &node; });
  if (found == places_.end()) return;
  node.SetParent(*found->parent, found->index);
  node.rect().anchoredPosition = found->position;
  places_.erase(found);
}

}  // namespace game
