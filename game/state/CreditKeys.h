// The stored keys that hold what the player paid or played for: coins, energy, expert cards and the
// no-ads purchase. The store makes their changes durable against a power cut within a second.
#pragma once

#include <string_view>

namespace game {

class CreditKeys {
 public:
  static bool IsCredit(std::string_view key);
};

}  // namespace game
