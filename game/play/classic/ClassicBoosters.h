// The booster row of the classic level screen: remove two and change question, each showing its
// energy price or "Free" before its first use.
#pragma once

namespace engine {
class Node;
}

namespace game {

/// The two buttons side by side around the origin of `buttons` (the screen's "Buttons" band), spaced
/// as the alternate row.
void AddClassicBoosters(engine::Node& buttons, int themeId);

}  // namespace game
