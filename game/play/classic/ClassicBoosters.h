// The booster row of the classic level screen: remove two, change question and the expert call, each
// showing its energy price or "Free" before its first use.
#pragma once

namespace engine {
class Node;
}

namespace game {

/// The three buttons side by side around the origin of `buttons` (the screen's "Buttons" band), spaced
/// as the alternate row.
void AddClassicBoosters(engine::Node& buttons, int themeId);

}  // namespace game
