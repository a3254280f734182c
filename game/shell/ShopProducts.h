// The shop's product catalogue: what each in-app product is called in the store and what kind of
// credit it brings. Prices come from the store, in the player's currency.
#pragma once

#include <array>
#include <string>

namespace game {

struct ShopProduct {
  /// The store's product id.
  const char* id;
  /// The purchase event's item name.
  const char* name;
  /// 0–2: 100, 600, 1500 coins; 3–5: 100, 600, 1500 energy; 6: no more ads.
  int kind;
};

inline constexpr std::array<ShopProduct, 7> kShopProducts{{
    {"app.quizzaro.coins100", "coins100", 0},
    {"app.quizzaro.coins600", "coins600", 1},
    {"app.quizzaro.coins1500", "coins1500", 2},
    {"app.quizzaro.energy100", "energy100", 3},
    {"app.quizzaro.energy600", "energy600", 4},
    {"app.quizzaro.energy1500", "energy1500", 5},
    {"app.quizzaro.noads", "noads", 6},
}};

/// The index of the no-ads product.
inline constexpr int kNoAdsProduct = 6;

/// The amount a coin or energy kind credits (100, 600, 1500); 0 for the no-ads kind and unknown kinds.
int CreditOfKind(int kind);

}  // namespace game
