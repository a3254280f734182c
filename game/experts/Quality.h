// The three expert qualities, as stored in the `quality` field of a record.
#pragma once

namespace game {

struct Quality {
  static constexpr int low = 0;
  static constexpr int mid = 1;
  static constexpr int high = 2;
  static constexpr int kCount = 3;
};

}  // namespace game
