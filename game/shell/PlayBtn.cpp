/*
 * Starts a level from the start screen or sends a player short of coins to a panel. A classic
 * click is checked for question banks first and for coins second, so a language without banks
 * never costs anything. The alternate click skips both checks.
 */
#include "game/shell/PlayBtn.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/experiments/FreeCoinsTest.h"
#include "game/outcome/GetMoneyPanel.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ShoppingPanel.h"
#include "game/shell/StartNotice.h"
#include "game/state/GameCommon.h"

namespace game {

void PlayBtn::OnEnable() {
  if (levelText) {
    levelText->text = FormatText(LanguageService::GetStringByKey("home_level", "LEVEL {0}"),
                                         {std::to_string(GameCommon::level())});
  }
}

void PlayBtn::Wire(engine::Button& button, bool alternatePlay) {
  // The kind of play is fixed when the button is wired; calling Wire again replaces the
  // subscription.
  click_ = button.onClick.Subscribe([this, alternatePlay] {
    if (alternatePlay) {
      OnClickGamePlay2();
    } else {
      OnClick();
    }
  });
}

void PlayBtn::OnClick() {
  // A language without classic banks has no category to roll: nothing is charged, and the player
  // learns which languages have them.
  if (!GameData::HasClassicQuestions()) {
    AudioManager::Play(&AudioManager::click);
    StartNotice::Post(StartNotice::NoClassicQuestions());
    return;
  }
  // Exactly 20 coins are enough; with 19 the click goes on to the panels below.
  if (GameCommon::totalCoin() >= kLevelPrice) {
    PayCoins(kLevelPrice);
    AudioManager::Play(&AudioManager::playbtnclick);
    if (CutAnim::single) CutAnim::single->LoadScene_Game();
    return;
  }
  if (!PanelManager::single) return;
  // Only the "Change" variant of the test leads to the money panel; everyone else gets the shop's
  // coin page.
  if (FreeCoinsTest::hasTest() && FreeCoinsTest::GetType() == "Change") {
    GetMoneyPanel::Open();
  } else {
    ShoppingPanel::OpenOn(ShopPage::Coins);
  }
}

void PlayBtn::OnClickGamePlay2() {
  AudioManager::Play(&AudioManager::playbtnclick);
  if (CutAnim::single) CutAnim::single->LoadScene_NewGame();
}

}  // namespace game
