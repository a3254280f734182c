/*
 * Draws every number from one process-wide 64-bit Mersenne Twister, so the seed and the order of
 * calls together decide the results.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator(0x5eed);
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Both bounds of the distribution are inclusive, hence the - 1: Range(0, 3) draws 0, 1 or 2.
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 random bits give every float step of [0, 1] with both ends reachable.
  const auto bits = static_cast<uint32_t>(Generator()() >> 40);
  const float unit = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
