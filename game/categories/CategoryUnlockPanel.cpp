/*
 * Sells early access to one category, which SetTarget has to name before a purchase. The coin path
 * pays and unlocks at once, while the video path only starts an ad and unlocks when AdRewards
 * calls back. Both end in UnlockTarget, which stores the unlock and refreshes the grid, and then
 * in Close. Opening and closing go through PanelManager, so without one those steps do nothing.
 */
#include "game/categories/CategoryUnlockPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRewards.h"
#include "game/categories/CategoryEntersPanel.h"
#include "game/categories/CategoryModeData.h"
#include "game/categories/CategoryUnlock.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"

namespace game {

void CategoryUnlockPanel::Awake() {
  // The reward comes back through this plug, not from OnClickAd, and unlocks whatever
  // category_target holds at that moment.
  rewardPlug_ = AdRewards::Plug(kRewardType, [this] { OnADReward(); });
  Dialog::Awake();
}

void CategoryUnlockPanel::OnEnable() {
  if (!videoLook) return;
  // The look is set only when the panel is enabled, so OnClickAd asks for a loaded video again
  // instead of relying on the colour.
  if (AdManager::rewardedAdIsLoaded()) {
    videoLook->SetNormal();
  } else {
    videoLook->SetGrey();
  }
}

void CategoryUnlockPanel::Update() { WriteUnlockText(); }

void CategoryUnlockPanel::WriteUnlockText() {
  if (!unlockText) return;
  const std::string pattern =
      LanguageService::GetStringByKey("CategoriesMode_Unlock_Text", "Opens at level {0}.\nOr unlock it right now!");
  unlockText->text = FormatText(pattern, {std::to_string(CategoryModeData::UnlockLevel(category_target))});
}

void CategoryUnlockPanel::SetTarget(const std::string& category) {
  category_target = category;
  if (icon) icon->sprite = GameData::GetCategoryIcon(category);
  WriteUnlockText();
}

void CategoryUnlockPanel::Open() {
  engine::Log::Debug("Open unlock");
  if (PanelManager::single) PanelManager::single->OpenCategoryUnlockPanel(PanelManager::kDuration);
}

void CategoryUnlockPanel::OnCickCoin() {
  AudioManager::Play(&AudioManager::click);
  // Exactly 50 coins are enough; with 49 nothing is paid or unlocked, and the panel makes way for
  // the shop.
  if (GameCommon::totalCoin() >= kUnlockCoins) {
    PayCoins(kUnlockCoins);
    UnlockTarget();
    Close();
    return;
  }
  // The shop takes the unlock panel's place over the grid.
  if (PanelManager::single) {
    PanelManager::single->CloseCategoryUnlockPanel(PanelManager::kDuration,
                                                   [] { ShoppingPanel::OpenOn(ShopPage::Coins); }, true);
  }
}

void CategoryUnlockPanel::OnClickAd() {
  if (!AdManager::rewardedAdIsLoaded()) return;
  AudioManager::Play(&AudioManager::click);
  AdManager::UserChoseToWatchAd(kRewardType);
}

void CategoryUnlockPanel::OnADReward() {
  UnlockTarget();
  Close();
}

void CategoryUnlockPanel::UnlockTarget() {
  engine::Log::Debug("Unlock " + category_target);
  // Stored before the grid is set up again, so that InitPanel can already find the category open.
  CategoryUnlock::UnlockCategory(category_target);
  if (CategoryEntersPanel::single) CategoryEntersPanel::single->InitPanel();
}

void CategoryUnlockPanel::OnClickGO() {
  AudioManager::Play(&AudioManager::click);
  if (CutAnim::single) CutAnim::single->LoadScene_NewGame();
}

void CategoryUnlockPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseCategoryUnlockPanel(PanelManager::kDuration);
}

void CategoryUnlockPanel::SetButtons(const Buttons& buttons) {
  // Drops the subscriptions of an earlier call, so that a tap doesn't act twice. All four buttons
  // are dereferenced below and must not be null.
  clicks_.clear();
  clicks_.push_back(buttons.coin->onClick.Subscribe([this] { OnCickCoin(); }));
  clicks_.push_back(buttons.video->onClick.Subscribe([this] { OnClickAd(); }));
  clicks_.push_back(buttons.go->onClick.Subscribe([this] { OnClickGO(); }));
  clicks_.push_back(buttons.close->onClick.Subscribe([this] {
    AudioManager::Play(&AudioManager::click);
    Close();
  }));
}

}  // namespace game
