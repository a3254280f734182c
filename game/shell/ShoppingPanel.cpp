/*
 * Runs the shop: a coins page and an energy page, each with a video button, three packs and a
 * no-ads row. AddShoppingPanel creates the component first, because AddPage fills its button and
 * price lists while building both pages. Each showing refreshes the prices, the grey looks and the
 * video buttons, and holds the level clock until the shop hides. A tap on a product goes through
 * BuyComsumable to the store, whose result is credited first and then shown by OnPurchaseEnded if
 * the panel still exists.
 */
#include "game/shell/ShoppingPanel.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/ads/ShopOfferWallBtn.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/boot/loading.h"
#include "game/experiments/ExperimentReports.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/play/LevelControl.h"
#include "game/play/classic/HintObject.h"
#include "game/play/classic/LevelPieces.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenParts.h"
#include "game/shell/ShopProducts.h"

namespace game {
namespace {

constexpr int kShop1Reward = 0;
constexpr int kShop2Reward = 1;
// These amounts only fill the labels of the video buttons. WatchVideo passes on the reward type
// and no amount, so changing a number here changes the text and not the reward.
constexpr int kShop1VideoCoins = 15;
constexpr int kShop2VideoEnergy = 20;

// An entry with 0 coins is logged by ReCharge but credits nothing: id 1 gives 600 coins, id 3
// none.
struct Recharge {
  const char* price;
  int coins;
};
constexpr std::array<Recharge, 5> kRecharges{{{"0.99", 100}, {"4.99", 600}, {"9.99", 1500}, {"19.99", 0}, {"29.99", 0}}};

void Click() { AudioManager::Play(&AudioManager::click); }

}  // namespace

void ShoppingPanel::OnEnable() {
  // The rows are only ever hidden here, not shown again, which suits a purchase that lasts. The
  // same two nodes are hidden in OnPurchaseEnded when the purchase completes while the shop is
  // open.
  if (AdManager::AdsRemoved()) {
    if (freebtn) freebtn->SetActive(false);
    if (freebtn2) freebtn2->SetActive(false);
  }
  UpdateBtn();
  engine::PurchaseService& store = engine::Services::Purchases();
  const bool canBuy = store.IsAvailable();
  for (ButtonColor* look : buyButtons) {
    if (canBuy) {
      look->SetNormal();
    } else {
      look->SetGrey();
    }
  }
  // Each pair holds a label and an index into kShopProducts, so the no-ads price is written twice,
  // once per page.
  for (auto& [text, product] : prices) text->text = store.PriceOf(kShopProducts[static_cast<size_t>(product)].id);
  // Grey rows alone look broken: the shop says why nothing can be bought.
  if (unavailableNote) unavailableNote->node().SetActive(!canBuy);
  // One rule for both plays: the clock stands still while the shop shows.
  if (LevelControl* level = LiveLevel()) level->timePause(true);
}

void ShoppingPanel::OnDisable() {
  // Hiding the shop is not enough to restart the clock: the level is asked first and may keep it
  // paused. Outside a level there is nothing to resume.
  if (LevelControl* level = LiveLevel(); level && level->MayResumeClock()) level->timePause(false);
}

void ShoppingPanel::SetShop1() {
  if (shop1) shop1->SetActive(true);
  if (shop2) shop2->SetActive(false);
}

void ShoppingPanel::SetShop2() {
  if (shop1) shop1->SetActive(false);
  if (shop2) shop2->SetActive(true);
}

// Works on the scene's own shop and does nothing when there is none, so callers need no check.
void ShoppingPanel::Select(ShopPage page) {
  if (!single) return;
  if (page == ShopPage::Coins) {
    single->SetShop1();
  } else {
    single->SetShop2();
  }
}

void ShoppingPanel::OpenOn(ShopPage page) {
  // The page is chosen before the panel opens, so the shop never appears on the page used last
  // time and then switches.
  Select(page);
  if (PanelManager::single) PanelManager::single->OpenShopPanel();
}

void ShoppingPanel::Close() {
  if (PanelManager::single) PanelManager::single->CloseShopPanel();
}

void ShoppingPanel::ClosePanel() {
  Close();
  Click();
}

void ShoppingPanel::UpdateBtn() {
  if (loading1) loading1->updateState();
  if (loading2) loading2->updateState();
}

void ShoppingPanel::WacthAds_shop1() { WatchVideo(kShop1Reward, "shop1"); }

void ShoppingPanel::WacthAds_shop2() { WatchVideo(kShop2Reward, "shop2"); }

void ShoppingPanel::WatchVideo(int rewardType, const char* placement) {
  // Without a loaded video the tap has no effect at all: no click sound, no request and no report.
  if (!AdManager::rewardedAdIsLoaded()) return;
  Click();
  AdManager::UserChoseToWatchAd(rewardType);
  AnalyticsMsg::Report_RewardAd(placement);
  ExperimentReports::VideoAsked(placement);
}

// Takes an index into kShopProducts, not a kind or a price: 4 asks the store for the 600 energy
// pack. The range check comes first because the index is used unchecked from there on, also inside
// the callback.
void ShoppingPanel::BuyComsumable(int i) {
  if (i < 0 || i >= static_cast<int>(kShopProducts.size())) {
    engine::Log::Warning("no shop product " + std::to_string(i));
    return;
  }
  // The result may arrive after the panel is gone, for example when the scene has changed. The
  // callback therefore holds a handle instead of this: crediting and reporting need no panel, and
  // only the visible part depends on self.Get().
  engine::Handle<ShoppingPanel> self(this);
  engine::Services::Purchases().Purchase(kShopProducts[static_cast<size_t>(i)].id,
                                         [self, i](engine::PurchaseResult result) {
                                           if (result == engine::PurchaseResult::Completed) {
                                             CreditPurchase(kShopProducts[static_cast<size_t>(i)].kind);
                                             AnalyticsMsg::Report_Purchase(kShopProducts[static_cast<size_t>(i)].name);
                                           }
                                           if (ShoppingPanel* shop = self.Get()) shop->OnPurchaseEnded(i, result);
                                         });
  Click();
}

void ShoppingPanel::OnPurchaseEnded(int product, engine::PurchaseResult result) {
  switch (result) {
    case engine::PurchaseResult::Completed:
      if (product == kNoAdsProduct) {
        if (freebtn) freebtn->SetActive(false);
        if (freebtn2) freebtn2->SetActive(false);
      }
      return;
    case engine::PurchaseResult::NotAvailable:
      if (hintObject) {
        hintObject->SetText(
            LanguageService::GetStringByKey("shop_unavailable", "Purchases are not available on this device."));
        hintObject->Show(kToastSeconds);
      }
      return;
    // Both endings leave the shop as it is; the player sees no message and only the log records
    // them.
    case engine::PurchaseResult::Cancelled:
    case engine::PurchaseResult::Failed:
      engine::Log::Info(std::string("purchase of ") + kShopProducts[static_cast<size_t>(product)].name + " not completed");
      return;
  }
}

// Turns a paid product's kind into its effect. Kind 1 gives 600 coins, kind 4 gives 600 energy and
// kind 6 removes the ads; a kind outside 0 to 6 is logged and credits nothing. It must stay
// static, since the purchase callback calls it without a panel.
void ShoppingPanel::CreditPurchase(int kind) {
  if (kind >= 0 && kind <= 2) {
    GainCoins(CreditOfKind(kind), true);
  } else if (kind >= 3 && kind <= 5) {
    GainEnergy(CreditOfKind(kind), true);
  } else if (kind == kShopProducts[kNoAdsProduct].kind) {
    AdManager::RemoveBannerForever();
  } else {
    engine::Log::Warning("unknown product kind " + std::to_string(kind));
  }
}

void ShoppingPanel::ReCharge(int id) {
  if (id < 0 || id >= static_cast<int>(kRecharges.size())) return;
  const Recharge& entry = kRecharges[static_cast<size_t>(id)];
  engine::Log::Debug(std::string("recharge ") + entry.price);
  if (entry.coins > 0) GainCoins(entry.coins, true);
}

void ShoppingPanel::SetButtons(const Buttons& buttons) {
  clicks_.clear();
  clicks_.push_back(buttons.video1->onClick.Subscribe([this] { WacthAds_shop1(); }));
  clicks_.push_back(buttons.video2->onClick.Subscribe([this] { WacthAds_shop2(); }));
  // The index is captured by value because the Buttons passed in may be a temporary, as in
  // AddShoppingPanel, and is gone by the time of a tap.
  for (const auto& [button, product] : buttons.products) {
    clicks_.push_back(button->onClick.Subscribe([this, product] { BuyComsumable(product); }));
  }
  clicks_.push_back(buttons.close->onClick.Subscribe([this] { ClosePanel(); }));
}

namespace {

constexpr engine::Vec2 kDialogSize{940.0f, 1420.0f};
constexpr engine::Vec2 kRowSize{780.0f, 150.0f};
constexpr float kVideoY = 420.0f;
// Steps of 175 leave 25 between rows 150 high. The no-ads row stands 200 below the last pack, for
// a gap of 50.
constexpr std::array<float, 3> kPackY{230.0f, 55.0f, -120.0f};
constexpr float kNoAdsY = -320.0f;
constexpr float kOfferWallY = -495.0f;
constexpr float kNoteY = -625.0f;
constexpr float kToastY = -600.0f;

std::string Text(const char* key, const char* english) { return LanguageService::GetStringByKey(key, english); }

/// The grey of an unavailable button.
constexpr engine::Color kGrey = engine::Color::Hex(0x9a96a8);

void AddRowIcon(engine::Button& row, const std::string& sprite, engine::Color color) {
  AddImage(row.node(), "Icon", sprite, {-kRowSize.x / 2.0f + 80.0f, 0.0f}, {96.0f, 96.0f}, color);
}

constexpr float kPriceWidth = 190.0f;

/// The row's price label, filled from the store each time the shop opens.
engine::Text& AddPrice(engine::Button& row, engine::Color color) {
  engine::Text& price = AddText(row.node(), "Price", "", {kRowSize.x / 2.0f - 110.0f, 0.0f}, {kPriceWidth, 80.0f}, 44, color);
  // The row's label keeps to the room between the icon and the price.
  if (engine::Node* label = row.node().Find("Label")) {
    // With a row 780 wide, left is -250 and right is 390 - 110 - 95 - 10 = 175. The label is thus
    // 425 wide around x = -37.5 and ends 10 before the price, which starts at 185.
    const float left = -kRowSize.x / 2.0f + 140.0f, right = kRowSize.x / 2.0f - 110.0f - kPriceWidth / 2.0f - 10.0f;
    label->rect().anchoredPosition.x = (left + right) / 2.0f;
    label->rect().sizeDelta.x = right - left;
  }
  return price;
}

struct PageContent {
  const char* name;
  const char* icon;
  const char* videoKey;
  const char* videoText;
  int videoAmount;
  // The page's packs are this product and the next two: 0 gives 0 to 2, 3 gives 3 to 5. Reordering
  // kShopProducts would mix up the pages.
  int firstProduct;
};

struct Page {
  engine::Node* node;
  engine::Button* video;
  loading* wait;
  engine::Node* noAds;
};

// Builds one page and appends its four rows to the shop's lists and to products, so it must run
// once per page. The returned pointers are the parts that differ per page, which the caller stores
// in the matching fields of the panel.
Page AddPage(engine::Node& dialog, const PageContent& content, const DialogLook& look, ShoppingPanel& shop,
             std::vector<std::pair<engine::Button*, int>>& products) {
  engine::Node& page = dialog.AddChild(content.name);
  page.rect().sizeDelta = kDialogSize;

  engine::Button& video =
      AddDialogButton(page, "Video", FormatText(Text(content.videoKey, content.videoText), {std::to_string(content.videoAmount)}),
                      {0.0f, kVideoY}, {kRowSize.x, 170.0f}, ButtonKind::Primary, look);
  ButtonColor& videoLook = AddGreyLook(video, kGrey);
  if (engine::Node* label = video.node().Find("Label")) {
    label->GetComponent<engine::Text>()->fontSize = 48;
    // 520 wide, the label runs from -260 to 260, between the icon, which ends at -262, and the
    // spinner, which starts at 270.
    label->rect().sizeDelta.x = kRowSize.x - 260.0f;
  }
  AddRowIcon(video, "settings/video", look.primaryText);
  engine::Image& spinner = AddImage(video.node(), "Loading", "ui/spinner", {kRowSize.x / 2.0f - 80.0f, 0.0f}, {80.0f, 80.0f});
  auto& wait = spinner.node().AddComponent<loading>();
  wait.button = &videoLook;

  for (size_t i = 0; i < kPackY.size(); ++i) {
    const int index = content.firstProduct + static_cast<int>(i);
    const ShopProduct& product = kShopProducts[static_cast<size_t>(index)];
    engine::Button& row = AddDialogButton(page, std::string("Pack") + std::to_string(i), std::to_string(CreditOfKind(product.kind)),
                                          {0.0f, kPackY[i]}, kRowSize, ButtonKind::Secondary, look);
    shop.buyButtons.push_back(&AddGreyLook(row, kGrey));
    AddRowIcon(row, content.icon, engine::Color::White());
    shop.prices.emplace_back(&AddPrice(row, look.secondaryText), index);
    products.emplace_back(&row, index);
  }

  engine::Button& noAds = AddDialogButton(page, "NoAds", Text("shop_no_ads", "No more ads"), {0.0f, kNoAdsY}, kRowSize,
                                          ButtonKind::Secondary, look);
  shop.buyButtons.push_back(&AddGreyLook(noAds, kGrey));
  AddRowIcon(noAds, "settings/noads", look.secondaryText);
  shop.prices.emplace_back(&AddPrice(noAds, look.secondaryText), kNoAdsProduct);
  products.emplace_back(&noAds, kNoAdsProduct);
  return {&page, &video, &wait, &noAds.node()};
}

}  // namespace

ShoppingPanel& AddShoppingPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog = AddDialog(canvas, "ShoppingPanel", kDialogSize, Text("shop_title", "Shop"), look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& shop = dialog.AddComponent<ShoppingPanel>();

  // Gathers the rows of both pages, because SetButtons drops earlier subscriptions and must get
  // them all in one call.
  std::vector<std::pair<engine::Button*, int>> products;
  const Page coins = AddPage(dialog, {"Shop1", "counters/coin_0", "shop_video", "Watch a video: +{0}", kShop1VideoCoins, 0},
                             look, shop, products);
  AddShopOfferWallBtn(*coins.node, {0.0f, kOfferWallY}, kRowSize, look);
  const Page energy = AddPage(dialog, {"Shop2", "counters/energy", "shop_video", "Watch a video: +{0}", kShop2VideoEnergy, 3},
                              look, shop, products);
  // Placed on the dialog and not on a page, so one note serves both pages.
  shop.unavailableNote = &AddText(dialog, "Unavailable", Text("shop_unavailable", "Purchases are not available on this device."),
                                  {0.0f, kNoteY}, {kRowSize.x, 100.0f}, 40, look.text);
  engine::Node& toastArea = dialog.AddChild("Toast");
  toastArea.rect().anchoredPosition = {0.0f, kToastY};
  shop.hintObject = &BuildHintObject(toastArea);

  shop.shop1 = coins.node;
  shop.shop2 = energy.node;
  shop.freebtn = coins.noAds;
  shop.freebtn2 = energy.noAds;
  shop.loading1 = coins.wait;
  shop.loading2 = energy.wait;
  shop.SetButtons({coins.video, energy.video, products, &close});
  // Has to follow the assignment of shop1 and shop2: while they are null the call would be skipped
  // silently and both pages would show on top of each other.
  shop.SetShop1();
  return shop;
}

}  // namespace game
