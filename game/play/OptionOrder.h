// The order in which a question's four answers are shown: each place takes one of the answers not
// yet placed, drawn from the game's random source. The level screens and the review panel share it.
#pragma once

#include <array>

namespace game {

/// Entry i is the index (0 = the right answer) of the answer shown at place i.
std::array<int, 4> ShuffledOptionOrder();

}  // namespace game
