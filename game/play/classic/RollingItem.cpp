/*
 * Presents one category in the roll and starts the level with it when pressed. SetCategory fills
 * the name, icon and rank. A press counts only while `enable` is set; it then disables the panel's
 * items, hands the category to GameControl, closes the roll and reports the choice.
 */
#include "game/play/classic/RollingItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/content/GameData.h"
#include "game/i18n/LanguageService.h"
#include "game/outcome/CoinPanel.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/RollingPanel.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"

namespace game {

void RollingItem::SetCategory(const std::string& shown) {
  category = shown;
  // The category name is both the lookup key and the fallback text.
  if (name) name->text = LanguageService::GetStringByKey(category, category);
  if (categoryIcon) categoryIcon->sprite = GameData::GetCategoryIcon(category);
  if (rankText) rankText->text = std::to_string(GameCommon::GetCategoryRank(category));
  // Clears the mark left from the category shown before, so SetNew(true) has to come after
  // SetCategory.
  SetNew(false);
}

void RollingItem::SetNew(bool isNew) {
  isnew = isNew;
  if (newTap) newTap->SetActive(isNew);
}

void RollingItem::OnPointerDown(const engine::PointerEventData&) {
  // Acts on the press itself, without waiting for the release.
  if (enable) OnClick();
}

void RollingItem::OnClick() {
  engine::Log::Debug("Onclick");
  AudioManager::Play(&AudioManager::click);
  // The panel takes a while to close: a second press must not start the level twice.
  if (RollingPanel::single) RollingPanel::single->SetItemsEnabled(false);
  if (GameControl::single) GameControl::single->InitTrivia(category);
  if (PanelManager::single) PanelManager::single->CloseRollingPanel();
  if (CoinPanel::single) CoinPanel::single->SetHideSorting();
  AnalyticsMsg::Report_ChoseCategory(category);
  AnalyticsMsg::Report_CategoryByLevel(category);
  // Sent in addition to the two reports above, not in their place.
  if (isnew) AnalyticsMsg::Report_ChoseNewCategory(category);
}

}  // namespace game
