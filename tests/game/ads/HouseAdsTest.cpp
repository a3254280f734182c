// The desktop's house-ad inventory on the real level screens: the video card's countdown, its close
// button and the back key, the interstitial card, the banner and the room the screens leave for it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/ads/ADController.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"
#include "game/ads/BannerSpace.h"
#include "game/ads/HouseAdCard.h"
#include "game/ads/HouseAdService.h"
#include "game/ads/HouseBanner.h"
#include "game/shell/PanelManager.h"
#include "game/i18n/LanguageService.h"
#include "game/state/GameCommon.h"
#include "tests/game/ads/AdScreens.h"

using game::AdManager;
using game::GameCommon;
using game::HouseAdCard;

namespace {

// Keeps the ad events in the order they were heard, so a test can compare the whole sequence at
// once. The handlers capture this, so a Heard has to stay where it was built. events is declared
// before subscriptions and is therefore destroyed after them.
struct Heard {
  std::vector<std::string> events;
  std::vector<engine::Subscription> subscriptions;
  Heard() {
    game::AdEvents& e = game::AdService::Events();
    subscriptions.push_back(e.rewardedFinished.Subscribe([this] { events.push_back("finished"); }));
    subscriptions.push_back(e.rewardedDismissed.Subscribe([this] { events.push_back("dismissed"); }));
    subscriptions.push_back(e.rewardedLoaded.Subscribe([this] { events.push_back("loaded"); }));
    subscriptions.push_back(e.interstitialDismissed.Subscribe([this] { events.push_back("interstitial dismissed"); }));
  }
};

class HouseAdsTest : public AdScreens {
 protected:
  // The language texts have to be loaded because the tests compare the card's wording, such as
  // "Reward in 3 s". The service is in place before a test opens a screen or subscribes to its
  // events.
  void SetUp() override {
    AdScreens::SetUp();
    game::LanguageService::ReadJsonFiles();
    game::AdService::Install(std::make_unique<game::HouseAdService>());
  }
  // The base fixture is torn down while the house service is still installed; the service is taken
  // out last, so the next test does not inherit it.
  void TearDown() override {
    AdScreens::TearDown();
    game::AdService::Install(nullptr);
  }
  /// The level screen with the run-long ad objects the boot scene makes.
  static void OpenWithAds(const std::string& scene, int level = 5) {
    // These nodes hang under the persistent scene and are added before the level opens, while
    // OpenLevel adds the AdManager after it.
    engine::Node& root = engine::SceneManager::PersistentScene().root();
    root.AddChild("ADController").AddComponent<game::ADController>();
    root.AddChild("BannerSpace").AddComponent<game::BannerSpace>();
    OpenLevel(scene, level);
  }
  // Gives null when no such node exists, which is how the tests see that a card has gone.
  static engine::Node* Card(const char* name) { return engine::SceneManager::FindNode(name); }
  static void TapNode(const std::string& path) {
    engine::Node* node = engine::SceneManager::FindNode(path);
    ASSERT_NE(node, nullptr) << path;
    // A tap goes to a place on the screen, so a covered button would pass it to something else.
    // Note that a failed ASSERT here leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(engine::Input::IsHittable(*node)) << path << " covered";
    TapAt(*node);
  }
};

TEST_F(HouseAdsTest, AVideoWatchedToItsEndPaysThenClosesAndTheNextOneIsReady) {
  OpenWithAds("Game");
  ASSERT_TRUE(AdManager::rewardedAdIsLoaded());
  // Subscribed after the level has opened, so ads loaded during the opening are not in the list.
  Heard heard;
  const int coins = GameCommon::totalCoin();
  AdManager::UserChoseToWatchAd(0);
  ASSERT_NE(Card("HouseVideo"), nullptr);
  EXPECT_FALSE(AdManager::rewardedAdIsLoaded()) << "one video at a time";
  EXPECT_EQ(engine::Time::timeScale, 0.0f) << "the game stands still under the card";

  // The countdown moves on although timeScale is 0, so it must not depend on the scaled game time.
  Seconds(2.0);
  EXPECT_EQ(Card("HouseVideo/CountdownText")->GetComponent<engine::Text>()->text, "Reward in 3 s");
  EXPECT_TRUE(heard.events.empty());
  // Together with the 2 s above this ends 0.05 s past the video's full length. The 15 coins arrive
  // with "finished", while the card is still open and before any dismiss.
  Seconds(HouseAdCard::kVideoSeconds - 2.0 + 0.05);
  EXPECT_EQ(heard.events, std::vector<std::string>{"finished"});
  EXPECT_EQ(GameCommon::totalCoin(), coins + 15) << "stored at once";
  EXPECT_EQ(Card("HouseVideo/CountdownText")->GetComponent<engine::Text>()->text, "Reward earned!");

  TapNode("HouseVideo/Close");
  // The dismiss must come before the load of the next video, and both are heard by the time the
  // tap returns. The card's node is looked for only after one more frame.
  EXPECT_EQ(heard.events, (std::vector<std::string>{"finished", "dismissed", "loaded"}));
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_TRUE(AdManager::rewardedAdIsLoaded());
  Frames(1);
  EXPECT_EQ(Card("HouseVideo"), nullptr);
  // Closing the card after the reward must not pay a second time: the total is still 15 above the
  // start.
  EXPECT_EQ(GameCommon::totalCoin(), coins + 15) << "paid once";
}

TEST_F(HouseAdsTest, AVideoClosedEarlyOrBackedOutOfOnlyReportsTheDismiss) {
  OpenWithAds("NewGame");
  // Read once before the loop, so a reward paid in either pass would show in the comparison at the
  // end of that pass.
  const int coins = GameCommon::totalCoin();
  for (const bool backKey : {false, true}) {
    Heard heard;
    AdManager::UserChoseToWatchAd(13);
    // Stops half a second short of the end, the last stretch in which closing still forfeits the
    // reward.
    Seconds(HouseAdCard::kVideoSeconds - 0.5);
    if (backKey) {
      engine::Input::PressBack();
      Frames(1);
    } else {
      TapNode("HouseVideo/Close");
    }
    // One more frame gives the closed card time to leave the tree, and gives the level a chance to
    // react to the back key if the card had let it through.
    Frames(1);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"dismissed", "loaded"})) << "back key " << backKey;
    EXPECT_EQ(Card("HouseVideo"), nullptr);
    ASSERT_NE(game::PanelManager::single, nullptr);
    EXPECT_FALSE(game::PanelManager::single->activePanel) << "the key that closed the card reached the level: back key " << backKey;
    // Waits well past the moment the video would have ended, so a countdown that outlived its card
    // would be caught paying.
    Seconds(3.0);
    EXPECT_EQ(GameCommon::totalCoin(), coins);
  }
}

TEST_F(HouseAdsTest, TheInterstitialCardClosesWithItsButton) {
  OpenWithAds("Game", 10);
  Heard heard;
  const int count = GameCommon::totalAdsCount();
  game::AskInterstitial("levelpass");
  ASSERT_NE(Card("HouseInterstitial"), nullptr);
  EXPECT_FALSE(AdManager::interAdIsLoaded());
  // The interstitial is counted when it is shown, not when it is closed; the tap on its button
  // comes later.
  EXPECT_EQ(GameCommon::totalAdsCount(), count + 1);
  TapNode("HouseInterstitial/Close");
  Frames(1);
  EXPECT_EQ(Card("HouseInterstitial"), nullptr);
  EXPECT_EQ(heard.events, std::vector<std::string>{"interstitial dismissed"});
  EXPECT_TRUE(AdManager::interAdIsLoaded()) << "the next one is loaded";
}

TEST_F(HouseAdsTest, TheCardCoversTheScreenSoNothingUnderItTakesATap) {
  OpenWithAds("Game");
  AdManager::UserChoseToWatchAd(0);
  engine::Node* option = engine::SceneManager::FindNode("Canvas/Options/Option1");
  ASSERT_NE(option, nullptr);
  // The option is still in the tree, as the assertion above proves; only the card lying over it
  // makes it miss the hit test.
  EXPECT_FALSE(engine::Input::IsHittable(*option));
}

TEST_F(HouseAdsTest, TheBannerShowsUntilTheNoAdsPurchaseAndTheScreenKeepsClearOfIt) {
  OpenWithAds("Game");
  engine::Node* banner = Card("HouseBanner");
  ASSERT_NE(banner, nullptr);
  // The strip is measured in world coordinates, as are the nodes below, so the different parents
  // and the scale of the canvas do not matter.
  EXPECT_TRUE(banner->activeInHierarchy());
  // No answer or booster reaches into the strip.
  const engine::Rect strip = banner->WorldBounds();
  for (const char* path : {"Canvas/Options/Option4", "Canvas/Buttons"}) {
    engine::Node* node = engine::SceneManager::FindNode(path);
    ASSERT_NE(node, nullptr) << path;
    const engine::Rect r = node->WorldBounds();
    // Clear of the strip means wholly on one side of it; edges that just touch are allowed.
    EXPECT_TRUE(r.y >= strip.y + strip.height || r.y + r.height <= strip.y) << path;
    // Without this a node with no height could pass the check above without taking any room on the
    // screen.
    EXPECT_GT(r.height, 0.0f);
  }
  AdManager::RemoveBannerForever();
  Frames(1);
  // The pointer found earlier is used again, so the purchase must hide the banner's node and not
  // destroy it.
  EXPECT_FALSE(banner->activeInHierarchy());
  EXPECT_EQ(engine::SceneManager::FindNode("Canvas")->rect().localScale.x, 1.0f) << "the screen has its room back";
}

TEST(BannerSpaceFit, ShorterScreensAreDrawnSmallerTallerOnesOnlyGrowShorter) {
  struct Case {
    engine::Vec2 screen;
    float banner;
    float scale;
    engine::Vec2 size;
  };
  // A 150 banner on a 1920 high screen leaves 1770, so the scale is 1770 / 1920 = 0.921875. The
  // layout keeps its height of 1920 and widens to 1080 / 0.921875, about 1171.5, which is drawn
  // 1080 wide again. At 2340 high, 2190 remain, more than 1920, so the scale stays 1 and only the
  // height shrinks.
  const float s = 1770.0f / 1920.0f;
  for (const Case& c : {Case{{1080, 1920}, 150, s, {1080 / s, 1920}}, Case{{1080, 2340}, 150, 1.0f, {1080, 2190}},
                        Case{{1440, 1920}, 150, s, {1440 / s, 1920}}, Case{{1080, 1920}, 0, 1.0f, {1080, 1920}}}) {
    const auto fit = game::BannerSpace::FitAbove(c.screen, c.banner);
    EXPECT_FLOAT_EQ(fit.scale, c.scale) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(fit.size.x, c.size.x);
    EXPECT_FLOAT_EQ(fit.size.y, c.size.y);
    // The free area's centre lies half a banner above the screen's centre: 75 for a banner of 150,
    // and 0 without one.
    EXPECT_FLOAT_EQ(fit.raise, c.banner / 2.0f);
    // Drawn, it fills the screen's width and reaches from the banner to the top.
    EXPECT_FLOAT_EQ(fit.size.x * fit.scale, c.screen.x);
    EXPECT_FLOAT_EQ(fit.size.y * fit.scale + c.banner, c.screen.y);
  }
}

}  // namespace
