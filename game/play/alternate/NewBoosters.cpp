// The alternate level's three boosters (declared in NewGameControl.h).
#include "game/analytics/AnalyticsMsg.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/NRightBtn.h"
#include "game/play/alternate/NdeleteBtn.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/alternate/NresetBtn.h"
#include "game/play/classic/Option.h"
#include "game/profile/RecordData.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

/// Short of coins with no free item, the player is sent to the shop instead.
bool SentToShop(int items, int price) {
  // With no items and a price of 15, a player with 14 coins goes to the shop and one with 15 does
  // not. Running this before PayFor is what keeps the coin payment covered.
  if (items > 0 || GameCommon::totalCoin() >= price) return false;
  ShoppingPanel::OpenOn(ShopPage::Coins);
  return true;
}

/// A free item goes first; otherwise the price in coins.
template <class Button>
void PayFor(int price) {
  const int items = Button::itemNums();
  if (items > 0) {
    Button::SetItemCount(items - 1);
  } else {
    PayCoins(price);
  }
}

}  // namespace

void NewGameControl::RemoveTwoOption(int price) {
  // Readiness comes first, so a tap that cannot act never opens the shop.
  if (!BoosterReady(wasRemove, false)) return;
  if (SentToShop(NdeleteBtn::itemNums(), price)) return;
  wasRemove = true;
  KeepOneWrongOption();
  PayFor<NdeleteBtn>(price);
  AudioManager::Play(&AudioManager::click);
  RecordData::SetUseExcludeCount(RecordData::USE_EXCLUDE() + 1);
  AnalyticsMsg::Report_UseItemExclude(index);
}

void NewGameControl::ChangeQuestion(int price) {
  if (!BoosterReady(wasChanged, true)) return;
  if (SentToShop(NresetBtn::itemNums(), price)) return;
  // Reported before ReadQuestion, which replaces `index` with the position of the new question.
  AnalyticsMsg::Report_UseItemPass(index);
  ReadQuestion();
  // The new question starts with wasRemove and chooseRight cleared, but wasChanged stays set until
  // that question is over.
  wasChanged = true;
  AudioManager::Play(&AudioManager::click);
  PayFor<NresetBtn>(price);
  RecordData::SetUsePassCount(RecordData::USE_PASS() + 1);
}

void NewGameControl::ChooseAnswer(int price) {
  // chooseRight is this booster's own used flag, so BoosterReady gets false and checks only
  // isStart and isAnswered. ReadQuestion clears the flag for the next question.
  if (chooseRight || !BoosterReady(false, true)) return;
  if (SentToShop(NRightBtn::itemNums(), price)) return;
  if (Option* right = RightOption()) {
    SetScale(right, 1.0f);
    right->SetRight();
    right->OnClickOption_New();
  }
  chooseRight = true;
  PayFor<NRightBtn>(price);
  RecordData::SetUseHelpCount(RecordData::USE_HELP() + 1);
  AnalyticsMsg::Report_UseItemHelp(index);
}

}  // namespace game
