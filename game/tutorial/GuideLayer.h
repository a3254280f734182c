// The layer a guide draws on: a full-screen dimming that takes every tap (what a guide lifts above it
// becomes its child and stays pressable) and on it the holder of the speech bubble, a `Tips` with the
// wizard beside a card with the text. Its parts start hidden.
#pragma once

#include <string>

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct DialogLook;
class Tips;

struct GuideLayer {
  /// Stretched over the canvas.
  engine::Node* root = nullptr;
  engine::Image* mask = nullptr;
  /// The guide moves the bubble by moving its holder.
  engine::Node* holder = nullptr;
  Tips* tips = nullptr;
  engine::Text* text = nullptr;
};

/// The layer `name` under `canvas`, in the look `look`.
GuideLayer AddGuideLayer(engine::Node& canvas, const std::string& name, const DialogLook& look);

}  // namespace game
