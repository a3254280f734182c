/*
 * Draws without repeats from a shrinking pool: if 2 comes first, the pool becomes 0, 1, 3, and a
 * pick of 2 then places answer 3.
 */
#include "game/play/OptionOrder.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

std::array<int, 4> ShuffledOptionOrder() {
  std::vector<int> pool{0, 1, 2, 3};
  std::array<int, 4> order{};
  for (int& place : order) {
    const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
    place = pool[static_cast<size_t>(pick)];
    pool.erase(pool.begin() + pick);
    engine::Log::Debug(std::to_string(place));
  }
  return order;
}

}  // namespace game
