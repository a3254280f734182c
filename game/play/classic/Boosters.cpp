// The classic level's two energy boosters (declared in GameControl.h).
#include "game/analytics/AnalyticsMsg.h"
#include "game/play/CoinPayment.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/deleteBtn.h"
#include "game/play/classic/resetBtn.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {
namespace {

/// Short of energy once the free first use is gone, the player is sent to the shop instead.
template <class Button>
bool SentToShop(int price) {
  if (Button::IsFree() || GameCommon::energy() >= price) return false;
  ShoppingPanel::OpenOn(ShopPage::Energy);
  return true;
}

/// The first use ever is free and only marks the key; every later one costs `price` energy.
template <class Button>
void PayFor(int price) {
  if (Button::IsFree()) {
    MPlayerPrefs::SetInt(Button::kFirstUseKey, 1);
  } else {
    PayEnergy(price);
  }
}

}  // namespace

void GameControl::RemoveTwoOption(int price) {
  if (!BoosterReady(wasRemove, false)) return;
  if (SentToShop<deleteBtn>(price)) return;
  wasRemove = true;
  KeepOneWrongOption();
  PayFor<deleteBtn>(price);
  AudioManager::Play(&AudioManager::click);
  AnalyticsMsg::Report_UseBoostDelete(category, questID);
}

void GameControl::ChangeQuestion(int price) {
  if (!BoosterReady(wasChanged, true)) return;
  if (SentToShop<resetBtn>(price)) return;
  // The stored index is already past the question in play, so this reads a new one at the same
  // position in the level.
  ReadQuestion();
  wasChanged = true;
  AudioManager::Play(&AudioManager::click);
  PayFor<resetBtn>(price);
  AnalyticsMsg::Report_UseBoostChange(category, questID);
}

}  // namespace game
