// Coins or energy paid, coins, energy and fame won: through the scene's counter, which stores
// the new total and animates, or straight into the store when the scene shows no counter.
#pragma once

#include "engine/core/Math.h"

namespace game {

// Callers test the balance first.
void PayCoins(int price);
void PayEnergy(int price);
/// `normalSort` false keeps the counter above the panels afterwards.
void GainCoins(int count, bool normalSort);
/// `lift` shows the counter above the panels while it counts.
void GainEnergy(int count, bool lift);
/// The fame icons fly in from the world position `from`.
void GainFame(int count, engine::Vec2 from);

}  // namespace game
