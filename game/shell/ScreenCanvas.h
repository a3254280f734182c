// The root of every screen: a canvas that fits the design to the screen's shape, and the pins that
// keep edge furniture (counters, pause, theme and settings buttons) at the screen's real edges when
// the canvas is taller or wider than the design.
#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace game {

/// The scene's "Canvas" node, stretched over the screen, with the canvas scaling rule.
engine::Node& AddScreenCanvas(engine::Scene& scene);
/// Re-anchors a node placed in design coordinates (centre origin) to the canvas's top or bottom
/// edge, keeping its distance from that edge in the 1920-high design.
void PinToTop(engine::Node& node);
void PinToBottom(engine::Node& node);
/// The same for the left edge of a canvas wider than the 1080-wide design (a tablet's): what sits
/// in the corner stays in the corner instead of drifting inwards onto the counters.
void PinToLeft(engine::Node& node);

}  // namespace game
