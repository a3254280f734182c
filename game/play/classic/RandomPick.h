// A draw of `count` different entries of a list in random order, shared by the category roll and
// the expert's hint.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

/// Empty, with the error logged, when the list is shorter than `count`.
template <class T>
std::vector<T> PickRandom(const std::vector<T>& nums, int count) {
  if (count < 0 || nums.size() < static_cast<size_t>(count)) {
    engine::Log::Error("要取的个数大于数组长度！");
    return {};
  }
  std::vector<size_t> positions(nums.size());
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
  std::vector<T> picked;
  picked.reserve(static_cast<size_t>(count));
  while (picked.size() < static_cast<size_t>(count)) {
    const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(positions.size())));
    picked.push_back(nums[positions[at]]);
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return picked;
}

}  // namespace game
