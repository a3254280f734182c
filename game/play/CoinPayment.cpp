/*
 * Each function looks for the scene's counter panel at the moment of the call and hands it the
 * amount; with no panel it changes the stored value itself. Nothing here checks a balance, so a
 * price above the total would be subtracted all the same.
 */
#include "game/play/CoinPayment.h"

#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FamePanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

void PayCoins(int price) {
  if (CoinPanel::single) {
    CoinPanel::single->SpendCoin(price);
  } else {
    GameCommon::SetCoin(GameCommon::totalCoin() - price);
  }
}

void PayEnergy(int price) {
  if (EnergyPanel::single) {
    EnergyPanel::single->SpendEnergy(price);
  } else {
    // Energy is paid as a negative gain, while coins without a counter are written as a new total.
    GameCommon::AddEnergy(-price);
  }
}

void GainCoins(int count, bool normalSort) {
  if (CoinPanel::single) {
    CoinPanel::single->AddCoin_New(count, normalSort);
  } else {
    GameCommon::AddCoin(count);
    MPlayerPrefs::Flush();
  }
}

void GainEnergy(int count, bool lift) {
  if (EnergyPanel::single) {
    EnergyPanel::single->AddEnergy(count, lift);
  } else {
    GameCommon::AddEnergy(count);
    MPlayerPrefs::Flush();
  }
}

void GainFame(int count, engine::Vec2 from) {
  if (FamePanel::single) {
    FamePanel::single->GetFame(count, from);
  } else {
    GameCommon::AddFame(count);
  }
}

}  // namespace game
