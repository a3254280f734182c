// Small pictures the alternate level's boosters and success panel share, drawn from the packaged
// shapes so they look alike in both themes.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

/// A gold coin of diameter `size` centred at `pos`.
engine::Node& AddCoinIcon(engine::Node& parent, engine::Vec2 pos, float size);

}  // namespace game
