// The shop: a coin page and an energy page, each with a rewarded-video offer, three packs and the
// ad-removal offer. The caller picks the page before opening; the page stays until the next pick.
// Stacks over another dialog. One per scene that offers it; hidden until the panel manager opens it.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/PurchaseService.h"
#include "engine/scene/Component.h"
#include "game/shell/Dialog.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

/// The shop page of what the player lacks.
enum class ShopPage { Coins, Energy };

class ButtonColor;
class HintObject;
class loading;

class ShoppingPanel : public Dialog<ShoppingPanel, PanelId::shopPanel> {
 public:
  static constexpr float kToastSeconds = 1.5f;

  engine::Node* shop1 = nullptr;
  engine::Node* shop2 = nullptr;
  /// The ad-removal offers of the two pages.
  engine::Node* freebtn = nullptr;
  engine::Node* freebtn2 = nullptr;
  /// The wait indicators of the two video offers.
  loading* loading1 = nullptr;
  loading* loading2 = nullptr;
  /// The looks of the buy buttons: grey while the store sells nothing.
  std::vector<ButtonColor*> buyButtons;
  /// Says why nothing was bought.
  HintObject* hintObject = nullptr;
  /// The price labels with their catalogue index; the store fills them.
  std::vector<std::pair<engine::Text*, int>> prices;
  /// Shown while the store sells nothing.
  engine::Text* unavailableNote = nullptr;

  void SetShop1();
  void SetShop2();
  /// Selects `page` on the scene's shop, if it has one (before opening it, also as a sub-panel).
  static void Select(ShopPage page);
  /// Selects `page` and opens the shop through the panel manager.
  static void OpenOn(ShopPage page);
  void Close();
  void ClosePanel();
  void WacthAds_shop1();
  void WacthAds_shop2();
  /// Asks the store for product `i` of the catalogue, then clicks.
  void BuyComsumable(int i);
  /// 0.99, 4.99 and 9.99 (entries 0–2) add 100, 600 and 1500 coins; the other entries nothing.
  void ReCharge(int id);
  /// Refreshes the video offers' wait indicators.
  void UpdateBtn();

  /// What a completed purchase of `kind` brings: coins, energy or no more ads. It credits even when
  /// the shop is gone by the time the store answers.
  static void CreditPurchase(int kind);

  struct Buttons {
    engine::Button* video1;
    engine::Button* video2;
    /// Each buy button with the catalogue index of its product (the no-ads offer is on both pages).
    std::vector<std::pair<engine::Button*, int>> products;
    engine::Button* close;
  };
  void SetButtons(const Buttons& buttons);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void WatchVideo(int rewardType, const char* placement);
  void OnPurchaseEnded(int product, engine::PurchaseResult result);
  std::vector<engine::Subscription> clicks_;
};

/// The shop under `canvas` in the look of theme `themeId`, showing the coin page. Add it while
/// building the scene; it hides itself when the scene starts.
ShoppingPanel& AddShoppingPanel(engine::Node& canvas, int themeId);

}  // namespace game
