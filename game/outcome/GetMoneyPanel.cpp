/*
 * Offers coins for a rewarded video, with the coin shop as the way on when no video can be played.
 * Open chooses between the two. OnClickAD asks AdManager for the video without paying anything;
 * the coins are paid in OnAdReward, which also closes the panel. Opening and closing go through
 * PanelManager, so without one Open falls back to the shop and Close does nothing.
 */
#include "game/outcome/GetMoneyPanel.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/experiments/FreeCoinsTest.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ShoppingPanel.h"

namespace game {

void GetMoneyPanel::Awake() {
  SceneSingle::Awake();
  PanelCatalogue::RegisterDialog(PanelId::getMoneyPanel, *this);
}

void GetMoneyPanel::OnEnable() {
  // AddGetMoneyPanel sets videoLook after adding the component, so an enabling before that finds
  // no look to change.
  if (!videoLook) return;
  if (AdManager::rewardedAdIsLoaded()) {
    videoLook->SetNormal();
  } else {
    videoLook->SetGrey();
  }
}

void GetMoneyPanel::Open() {
  // Needs a loaded video, a manager to open the panel and a panel in the scene; if one is lacking,
  // the coin page opens.
  if (AdManager::rewardedAdIsLoaded() && PanelManager::single && single) {
    PanelManager::single->OpenGetMoneyPanel(PanelManager::kDuration);
  } else {
    ShoppingPanel::OpenOn(ShopPage::Coins);
  }
}

void GetMoneyPanel::OnClickAD() {
  // Asked again at the tap, as the look is chosen only on enabling and the loaded state may have
  // changed since.
  if (!AdManager::rewardedAdIsLoaded()) return;
  AudioManager::Play(&AudioManager::click);
  AdManager::UserChoseToWatchAd(kRewardType);
}

void GetMoneyPanel::OnAdReward() {
  FreeCoinsTest::Report_VideoAds("special");
  GainCoins(kRewardCoins, true);
  Close();
}

void GetMoneyPanel::OnClickShop() {
  AudioManager::Play(&AudioManager::click);
  if (!PanelManager::single) return;
  // The shop is opened from the callback of the close, not straight from the tap, so this panel's
  // closing is requested first.
  PanelManager::single->CloseGetMoneyPanel(PanelManager::kDuration, [] { ShoppingPanel::OpenOn(ShopPage::Coins); });
}

void GetMoneyPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseGetMoneyPanel(PanelManager::kDuration);
}

// All three buttons must exist, as they are dereferenced without a check. The old subscriptions
// are dropped first, so a second call replaces the handlers and one tap does not run them twice.
void GetMoneyPanel::SetButtons(const Buttons& buttons) {
  clicks_.clear();
  clicks_.push_back(buttons.video->onClick.Subscribe([this] { OnClickAD(); }));
  clicks_.push_back(buttons.shop->onClick.Subscribe([this] { OnClickShop(); }));
  clicks_.push_back(buttons.close->onClick.Subscribe([this] {
    AudioManager::Play(&AudioManager::click);
    Close();
  }));
}

GetMoneyPanel& AddGetMoneyPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  const auto text = [](const char* key, const char* english) { return LanguageService::GetStringByKey(key, english); };
  // The message, the button and the payment in OnAdReward use the same constant, so the promised
  // 20 stays equal to the 20 paid.
  const std::string coins = std::to_string(GetMoneyPanel::kRewardCoins);
  engine::Node& dialog = AddDialog(canvas, "GetMoneyPanel", {860.0f, 960.0f}, text("getmoney_title", "Free coins"), look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  AddImage(dialog, "Coin", "counters/coin_0", {0.0f, 230.0f}, {220.0f, 220.0f}, engine::Color::White(), true);
  AddText(dialog, "Message", FormatText(text("getmoney_text", "Watch a short video and get {0} coins for free!"), {coins}),
          {0.0f, 10.0f}, {740.0f, 200.0f}, 54, look.text);
  engine::Button& video = AddDialogButton(dialog, "Video", FormatText(text("getmoney_video", "Watch: +{0}"), {coins}),
                                          {0.0f, -180.0f}, {560.0f, 150.0f}, ButtonKind::Primary, look);
  AddImage(video.node(), "Icon", "settings/video", {-210.0f, 0.0f}, {80.0f, 80.0f}, look.primaryText);
  if (engine::Node* label = video.node().Find("Label")) {
    // Makes room for the icon. With centred anchors the icon spans -250 to -170 and the label -150
    // to 230, a gap of 20 inside a button reaching from -280 to 280.
    label->rect().sizeDelta.x = 380.0f;
    label->rect().anchoredPosition.x = 40.0f;
  }
  engine::Button& shop = AddDialogButton(dialog, "Shop", text("getmoney_shop", "Shop"), {0.0f, -350.0f}, {560.0f, 130.0f},
                                         ButtonKind::Secondary, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& panel = dialog.AddComponent<GetMoneyPanel>();
  panel.videoLook = &AddGreyLook(video, engine::Color::Hex(0x9a96a8));
  panel.SetButtons({&video, &shop, &close});
  return panel;
}

}  // namespace game
