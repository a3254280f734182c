// The booster row of the alternate level screen: reveal answer, remove two, change question, each
// showing its free items or its price in coins.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

inline constexpr engine::Vec2 kBoosterSize{300.0f, 130.0f};

/// The three buttons side by side around the origin of `buttons` (the screen's "Buttons" band).
void AddAlternateBoosters(engine::Node& buttons, int themeId);

}  // namespace game
