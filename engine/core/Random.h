// The one seedable random source of the game.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  /// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  /// A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  /// A float in [0, 1].
  static float Value();
};

}  // namespace engine
