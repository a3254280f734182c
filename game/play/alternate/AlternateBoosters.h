// The booster row of the alternate level screen: reveal answer, remove two, change question, each
// showing its free items or its price in coins.
#pragma once

namespace engine {
class Node;
}

namespace game {

/// The three buttons side by side around the origin of `buttons` (the screen's "Buttons" band).
void AddAlternateBoosters(engine::Node& buttons, int themeId);

}  // namespace game
