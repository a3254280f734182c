/*
 * Folds coin and energy kinds onto one table: 4 % 3 = 1 gives 600.
 */
#include "game/shell/ShopProducts.h"

namespace game {

int CreditOfKind(int kind) {
  constexpr std::array<int, 3> kAmounts{100, 600, 1500};
  if (kind < 0 || kind > 5) return 0;
  return kAmounts[static_cast<size_t>(kind % 3)];
}

}  // namespace game
