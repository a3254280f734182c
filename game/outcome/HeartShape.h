// The heart of the free continue, drawn from plain shapes (a square turned by 45 degrees under two
// circles) so it takes any colour: red while a heart is left, grey while it refills.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

inline constexpr engine::Color kRedHeart = engine::Color::Hex(0xff4d5e);
inline constexpr engine::Color kGreyHeart = engine::Color::Hex(0x9a96a8);

/// A heart `width` units wide, centred on `pos` in `parent`; it takes no touches.
engine::Node& AddHeartShape(engine::Node& parent, const std::string& name, engine::Vec2 pos, float width,
                            engine::Color color);
/// Repaints every piece of a heart made by AddHeartShape.
void PaintHeart(engine::Node& heart, engine::Color color);

}  // namespace game
