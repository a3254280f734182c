// Small pictures the level-passed screens of both plays share (coins, reward chests, the ten-step bar,
// the confetti), drawn from the packaged shapes so they look alike in both themes.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class CanvasGroup;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class Salute;
struct DialogLook;

/// A gold coin of diameter `size` centred at `pos`.
engine::Node& AddCoinIcon(engine::Node& parent, engine::Vec2 pos, float size);

struct ChestColors {
  engine::Color body;
  engine::Color dark;
  engine::Color band;

  /// Brown wood with bands of the theme's accent.
  static ChestColors Wooden(const DialogLook& look);
  /// Gold with dark amber bands.
  static ChestColors Golden();
};

/// A chest of 220 × 200 × `scale`: body, band, lock and, drawn last, a lid "Lid" at local (0, 52).
engine::Node& AddChest(engine::Node& parent, const char* name, engine::Vec2 pos, float scale,
                       const ChestColors& colors);

/// A gift box that can open: "Box" of 300 × 300 holding the chest of AddChest at `scale` and its lid
/// as the closed picture (`hat1`) of a liftable "Hat" at `hatPlace`, with the open lid (`hat2`, clear)
/// beside it.
struct GiftBox {
  engine::Node* box = nullptr;
  engine::Node* hat = nullptr;
  engine::CanvasGroup* hat1 = nullptr;
  engine::CanvasGroup* hat2 = nullptr;
};
GiftBox AddGiftBox(engine::Node& parent, engine::Vec2 hatPlace, float scale, const ChestColors& colors);

/// One pose of a chest lid while the chest opens.
struct LidPose {
  engine::Vec2 position;
  float rotation = 0.0f;
};
/// The lid of AddChest from closed (first) to wide open (last).
std::vector<LidPose> ChestOpeningPoses();
void ApplyLidPose(engine::Node& lid, const LidPose& pose);

/// The ten-step bar: a dark track of `width` with the accent fill (horizontal, empty) and the
/// "{0} / 10" label over it.
struct StepBar {
  engine::Image* fill = nullptr;
  engine::Text* label = nullptr;
};
StepBar AddStepBar(engine::Node& parent, engine::Vec2 pos, float width, const DialogLook& look);

/// The confetti "Salute" stretched over `root`, in the theme's colours.
Salute& AddSalute(engine::Node& root, const DialogLook& look);

}  // namespace game
