// The shop as its builder makes it: its pages, its buy buttons with and without a store, what each
// completed purchase credits, the video offers and the level clock under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "engine/scene/Node.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"
#include "game/play/classic/HintObject.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/ShopProducts.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/shell/PanelTestScene.h"
#include "tests/game/shell/ShellServiceFakes.h"

using game::GameCommon;
using game::MPlayerPrefs;
using game::PanelId;
using game::ShoppingPanel;

namespace {

// The fakes are installed when the fixture is constructed, before a test body loads the shop, and
// removed when it is destroyed. They share one recording, so a test can change the store's answer
// or prices at any time, even after installing.
class ShopTest : public panel_test::PanelSceneTest {
 protected:
  // Builds a fresh scene and takes the shop from its singleton again, so a test that loads twice
  // must not keep node references from the first load. A classic level gets the scene name "Game";
  // any other kind gets "Start".
  void LoadShop(panel_test::Level kind = panel_test::Level::None) {
    Load(kind == panel_test::Level::Classic ? "Game" : "Start", {}, kind,
         [](engine::Node& canvas, int themeId) { game::AddShoppingPanel(canvas, themeId); });
    shop = ShoppingPanel::single;
    ASSERT_NE(shop, nullptr);
  }
  // Runs half a second after opening, then discards the clicks recorded so far, so that a later
  // TakeClicks counts just the test's own taps.
  void OpenShop() {
    manager->OpenShopPanel();
    Run(0.5f);
    TakeClicks();
  }
  engine::Node& At(const char* path) {
    engine::Node* node = shop->node().Find(path);
    if (!node) ADD_FAILURE() << "no " << path;
    return *node;
  }
  // Reads the overlay's own flag, so the answer does not depend on whether the page around it is
  // showing. The button must have a child named "Grey".
  static bool Grey(const engine::Node& button) { return button.Find("Grey")->activeSelf(); }

  ShellServices services;
  ShoppingPanel* shop = nullptr;
};

TEST_F(ShopTest, WithoutAStoreBuyButtonsAreGreyAndATapOnlySaysSo) {
  services.recording->storeAvailable = false;
  services.recording->answer = engine::PurchaseResult::NotAvailable;
  LoadShop();
  const int coins = GameCommon::totalCoin();
  OpenShop();
  EXPECT_TRUE(Grey(At("Shop1/Pack0")));
  EXPECT_TRUE(Grey(At("Shop1/NoAds")));
  Tap(At("Shop1/Pack1"));
  // Grey is a look, not a lock: the tap still reaches the store's Purchase, and it is the
  // NotAvailable answer that leaves the coins alone and brings up the hint.
  EXPECT_EQ(services.recording->bought, std::vector<std::string>{game::kShopProducts[1].id});
  EXPECT_EQ(GameCommon::totalCoin(), coins);
  EXPECT_TRUE(shop->hintObject->node().activeSelf());
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_TRUE(shop->unavailableNote->node().activeSelf()) << "the shop says why its rows are grey";
  EXPECT_EQ(At("Shop1/Pack0/Price").GetComponent<engine::Text>()->text, "") << "no price the store did not give";
}

// Prices are the store's, in the player's currency; a store that sells hides the note.
TEST_F(ShopTest, PricesComeFromTheStore) {
  // Product 0 is the first pack and product 6 the removal of ads. Pack1 has no entry, so the fake
  // returns an empty price for it.
  services.recording->prices = {{game::kShopProducts[0].id, "1,09 €"}, {game::kShopProducts[6].id, "3,29 €"}};
  LoadShop();
  OpenShop();
  EXPECT_EQ(At("Shop1/Pack0/Price").GetComponent<engine::Text>()->text, "1,09 €");
  EXPECT_EQ(At("Shop1/NoAds/Price").GetComponent<engine::Text>()->text, "3,29 €");
  EXPECT_EQ(At("Shop1/Pack1/Price").GetComponent<engine::Text>()->text, "") << "a product the store lacks shows none";
  EXPECT_FALSE(shop->unavailableNote->node().activeSelf());
}

// Products 0 to 2 credit coins and 3 to 5 energy, in the same steps of 100, 600 and 1500. Checking
// both balances each time catches a credit that goes to the wrong one.
TEST_F(ShopTest, ACompletedPurchaseCreditsItsKind) {
  const struct {
    int product;
    int coins;
    int energy;
  } cases[] = {{0, 100, 0}, {1, 600, 0}, {2, 1500, 0}, {3, 0, 100}, {4, 0, 600}, {5, 0, 1500}};
  LoadShop();
  OpenShop();
  EXPECT_FALSE(Grey(At("Shop1/Pack0")));
  for (const auto& c : cases) {
    // Balances add up over the loop, so each case compares against a fresh reading. No tick is
    // needed after buying, because the fake store calls back before Purchase returns.
    const int coins = GameCommon::totalCoin();
    const int energy = GameCommon::energy();
    shop->BuyComsumable(c.product);
    EXPECT_EQ(GameCommon::totalCoin() - coins, c.coins) << c.product;
    EXPECT_EQ(GameCommon::energy() - energy, c.energy) << c.product;
  }
  EXPECT_FALSE(shop->hintObject->node().activeSelf());
}

// Product 2 would credit 1500 coins if completed, so a wrong credit could not go unnoticed. The
// shop is loaded anew for each answer.
TEST_F(ShopTest, AnUnfinishedPurchaseCreditsNothing) {
  for (auto answer : {engine::PurchaseResult::Cancelled, engine::PurchaseResult::Failed}) {
    services.recording->answer = answer;
    LoadShop();
    OpenShop();
    const int coins = GameCommon::totalCoin();
    shop->BuyComsumable(2);
    EXPECT_EQ(GameCommon::totalCoin(), coins);
  }
}

TEST_F(ShopTest, AfterTheNoAdsPurchaseItsOffersAreGoneAndTheVideosStay) {
  LoadShop();
  OpenShop();
  Tap(At("Shop1/NoAds"));
  EXPECT_EQ(MPlayerPrefs::GetInt(game::AdManager::kAdForFree), 1);
  EXPECT_FALSE(shop->freebtn->activeSelf());
  EXPECT_FALSE(shop->freebtn2->activeSelf());
  // A new scene's shop hides them when shown.
  LoadShop();
  // The stored flag is already 1 here, yet the offers are still active: building the shop does not
  // apply it, opening does.
  EXPECT_TRUE(shop->freebtn->activeSelf());
  OpenShop();
  EXPECT_FALSE(shop->freebtn->activeSelf());
  EXPECT_FALSE(shop->freebtn2->activeSelf());
  EXPECT_TRUE(At("Shop1/Video").activeSelf());
  // The second page has to be chosen first, since activeInHierarchy also requires the parents of
  // the button to be active.
  shop->SetShop2();
  EXPECT_TRUE(At("Shop2/Video").activeInHierarchy());
}

// The page is chosen before the shop first opens, so this also checks that neither opening nor
// reopening falls back to the first page.
TEST_F(ShopTest, TheChosenPageStaysUntilTheNextChoice) {
  LoadShop();
  shop->SetShop2();
  OpenShop();
  EXPECT_FALSE(shop->shop1->activeSelf());
  EXPECT_TRUE(shop->shop2->activeSelf());
  manager->CloseShopPanel();
  Run(0.5f);
  OpenShop();
  EXPECT_TRUE(shop->shop2->activeSelf());
  shop->SetShop1();
  EXPECT_TRUE(shop->shop1->activeSelf());
  EXPECT_FALSE(shop->shop2->activeSelf());
}

// No ad service is installed here, so no video can be ready. Unlike a grey buy button, which still
// clicks, a grey video button gives no click at all, and the shop stays the active panel.
TEST_F(ShopTest, AVideoOfferWithoutAVideoDoesNothing) {
  LoadShop();
  OpenShop();
  EXPECT_TRUE(Grey(At("Shop1/Video")));
  const int coins = GameCommon::totalCoin();
  Tap(At("Shop1/Video"));
  EXPECT_EQ(TakeClicks(), 0);
  EXPECT_EQ(GameCommon::totalCoin(), coins);
  EXPECT_EQ(Active(), &P(PanelId::shopPanel));
}

TEST_F(ShopTest, AVideoOfferWithAVideoIsAvailableAndClicks) {
  // The ads and their loaded video are set up before the shop is built and opened, so the button
  // is already available when first checked. The ShellServices destructor uninstalls the ad
  // service.
  const auto ads = InstallRecordingAds();
  ads->videoLoaded = true;
  LoadShop();
  OpenShop();
  EXPECT_FALSE(Grey(At("Shop1/Video")));
  Tap(At("Shop1/Video"));
  EXPECT_EQ(TakeClicks(), 1);
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{0}) << "the first page's coins";
}

// ReCharge is called directly, without opening the shop or going through the store. Ids 0 to 2 add
// the same coins as the packs of those numbers, while 3 and 4 must leave the coin total unchanged.
TEST_F(ShopTest, RechargeAddsCoinsForTheThreeSmallPricesOnly) {
  LoadShop();
  const int expected[] = {100, 600, 1500, 0, 0};
  for (int id = 0; id < 5; ++id) {
    const int coins = GameCommon::totalCoin();
    shop->ReCharge(id);
    EXPECT_EQ(GameCommon::totalCoin() - coins, expected[id]) << id;
  }
}

TEST_F(ShopTest, TheLevelClockStandsWhileTheShopShows) {
  LoadShop(panel_test::Level::Classic);
  // The level is marked as started before the shop opens, so that the pause is checked on a level
  // in play.
  level->isStart = true;
  OpenShop();
  EXPECT_TRUE(level->timePause());
  Tap(At("Close"));
  Run(0.5f);
  EXPECT_FALSE(level->timePause());
  // OpenShop has already discarded its own clicks, so the one left is from the Close button.
  EXPECT_EQ(TakeClicks(), 1);
}

}  // namespace
