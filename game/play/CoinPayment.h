// Coins or energy paid, coins won on a level screen: through the scene's counter, which stores the new
// total and animates, or straight into the store when the scene shows no counter.
#pragma once

namespace game {

// Callers test the balance first.
void PayCoins(int price);
void PayEnergy(int price);
/// `normalSort` false keeps the counter above the panels afterwards.
void GainCoins(int count, bool normalSort);

}  // namespace game
