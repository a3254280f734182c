/*
 * Drives the level button of a success panel. Next charges coins and returns to the category roll,
 * while NewNext starts the next alternate level directly; both close the panel first through the
 * callback.
 */
#include "game/play/classic/NextBtn.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"

namespace game {

void NextBtn::SetLevelText() {
  if (!levelText) return;
  levelText->text = FormatText(LanguageService::GetStringByKey("home_level", "LEVEL {0}"), {std::to_string(GameCommon::level())});
}

void NextBtn::Next() {
  engine::Log::Debug(">>> 下一关 <<<");
  // Tested before anything changes: with 19 coins the panel stays open and nothing is paid, while
  // 20 is enough.
  if (GameCommon::totalCoin() < kNextLevelPrice) return;
  ClosePanel();
  PayCoins(kNextLevelPrice);
  if (AudioManager::single) AudioManager::single->PlayClick();
  if (PanelManager::single) PanelManager::single->OpenRollingPanel();
}

void NextBtn::NewNext() {
  engine::Log::Debug(">>> 下一关 <<<");
  ClosePanel();
  if (AudioManager::single) AudioManager::single->PlayClick();
  if (NewGameControl::single) NewGameControl::single->InitTrivia();
}

void NextBtn::ClosePanel() {
  // Calling an empty std::function would throw, so a button without a callback skips this.
  if (closePanel) closePanel();
}

}  // namespace game
