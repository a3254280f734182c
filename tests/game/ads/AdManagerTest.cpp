// The ad facade on the real level screens: every reward type asked for, then the video watched to its
// end or closed early, as the network would report it; the no-ads flag; the count of shown ads.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/ADController.h"
#include "game/ads/AdIcon.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdRewards.h"
#include "game/ads/AdService.h"
#include "game/ads/OpenAdManager.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FailPanel.h"
#include "game/outcome/GetMoneyPanel.h"
#include "game/experiments/coinbtnTest.h"
#include "game/outcome/SuccessPanel.h"
#include "game/shell/ShoppingPanel.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"
#include "game/state/GameCommon.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/analytics/RecordingServices.h"
#include "tests/game/ads/AdScreens.h"

using game::AdManager;
using game::GameCommon;

namespace {

// Snapshot of the balances a reward may change. Comparing it whole also catches a payout of the
// wrong kind, such as energy paid in place of coins.
struct Wallet {
  int coins = 0;
  int energy = 0;
  int hearts = 0;
  bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& w) {
  return out << "coins " << w.coins << ", energy " << w.energy << ", hearts " << w.hearts;
}

// Hearts belong to the GameCommon instance, which may be absent when no level is open; they then
// count as 0. Coins and energy are static and need no instance.
Wallet Now() { return {GameCommon::totalCoin(), GameCommon::energy(), GameCommon::single ? GameCommon::single->relife() : 0}; }

// Puts a recording ad service under the screens. Tests set its flags to say what is loaded, end a
// video with FinishVideo or DismissVideo, and read back the calls it received.
class AdManagerTest : public AdScreens {
 protected:
  void SetUp() override {
    AdScreens::SetUp();
    ads = InstallRecordingAds();
    // Videos count as loaded by default; tests about missing videos switch this off themselves.
    ads->videoLoaded = true;
  }
  void TearDown() override {
    // The screens come down while the recorder is still installed. The service is removed
    // afterwards, so it does not carry over into the next test.
    AdScreens::TearDown();
    game::AdService::Install(nullptr);
  }

  std::shared_ptr<AdRecording> ads;
};

/// What each reward type pays, and on which screen it is asked for.
struct RewardCase {
  int type;
  const char* scene;
  // Expected change of the wallet after a watched video, in the order coins, energy, hearts; an
  // empty value means that nothing is paid.
  Wallet delta;
  /// Coins: the counter goes back to its normal layer; energy: the counter is lifted while it counts.
  bool b = false;
  /// A line the log must hold after the video ends (the payout of a type that pays nothing here).
  const char* logged = nullptr;
};

void PrintTo(const RewardCase& c, std::ostream* out) { *out << "type " << c.type; }

class RewardTypes : public AdManagerTest, public ::testing::WithParamInterface<RewardCase> {};

// Types 7 and 11 are left out because they change the success sums or resume a level, and have
// tests of their own. Type 4 appears twice since both level screens can ask for it. The last two
// rows are types without a payout rule.
const RewardCase kRewardCases[] = {
    {0, "Game", {15, 0, 0}, true},
    {1, "Game", {0, 20, 0}, true},
    {2, "Game", {}, false, "(DailyBox.OnFinishRewardWithCoin) is not in this build: nothing paid"},
    {3, "Game", {}, false, "(DailyBox.OnFinishRewardWithCard) is not in this build: nothing paid"},
    {4, "Game", {0, 20, 0}, false},
    {4, "NewGame", {0, 20, 0}, false},
    {5, "Game", {20, 0, 0}, true},
    {6, "NewGame", {20, 0, 0}, true},
    {8, "Game", {20, 0, 0}, false},
    {9, "Game", {0, 30, 0}, false},
    {10, "Game", {15, 0, 0}, false},
    {12, "Game", {}, false, "(DailyPanel.DoubleDailyReward) is not in this build: nothing paid"},
    {13, "NewGame", {15, 0, 0}, true},
    {14, "NewGame", {}, false, "(CategoryUnlockPanel.OnADReward) is not in this build: nothing paid"},
    {15, "Game", {}, false, "unknown reward type 15: nothing paid"},
    {-1, "NewGame", {}, false, "unknown reward type -1: nothing paid"},
};

// The closed video goes first on the same screen, so a reward left pending by it would show up as
// extra pay after the watched one.
TEST_P(RewardTypes, AWatchedVideoPaysOnceAndAClosedOneNothing) {
  const RewardCase& c = GetParam();
  OpenLevel(c.scene);
  // Read after the level has opened, so that changes made while opening do not count as reward.
  const Wallet before = Now();

  AdManager::UserChoseToWatchAd(c.type);
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{c.type});
  DismissVideo();
  // Leaves time for a delayed payout to arrive before the wallet is compared.
  Seconds(2.0);
  EXPECT_EQ(Now(), before) << "closed early";

  // Capturing starts after the dismissed video, so the lines checked below belong to the watched
  // one.
  engine::LogCapture log;
  AdManager::UserChoseToWatchAd(c.type);
  FinishVideo();
  // The alternate screen shows no energy counter: the energy goes straight into the store.
  if (const game::EnergyPanel* counter = game::EnergyPanel::single; c.delta.energy > 0 && counter) {
    // Checked before any time passes, because the energy counter is lifted only while it counts.
    EXPECT_EQ(counter->node().parent() == counter->highSorting, c.b) << "energy counter lifted while counting";
  }
  // Coins may be credited when their flight ends, so the wait covers its length plus a small
  // margin.
  Seconds(game::CoinPanel::kFlyInSeconds + 0.1);
  const Wallet paid{before.coins + c.delta.coins, before.energy + c.delta.energy, before.hearts + c.delta.hearts};
  EXPECT_EQ(Now(), paid);
  EXPECT_TRUE(log.Contains("# On Video End #"));
  if (c.logged) {
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  }
  if (c.delta.coins > 0) {
    const game::CoinPanel& counter = *game::CoinPanel::single;
    EXPECT_EQ(counter.node().parent() == counter.normalSorting, c.b) << "coin counter back to its layer";
  }
  // Three more seconds would expose a second, late payout.
  Seconds(3.0);
  EXPECT_EQ(Now(), paid) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Table, RewardTypes, ::testing::ValuesIn(kRewardCases));

TEST_F(AdManagerTest, TheCoinButtonVideoMultipliesTheSuccessSumsOnceMore) {
  OpenLevel("Game");
  game::SuccessPanel& panel = *game::SuccessPanel::single;
  panel.rewardCoin = 20;
  panel.rewardFame = 7;
  // The multiplier for both sums: 20 × 3 = 60 coins and 7 × 3 = 21 fame.
  panel.time = 3;
  AdManager::UserChoseToWatchAd(7);
  DismissVideo();
  EXPECT_EQ(panel.rewardCoin, 20) << "closed early";
  // The sums are still unmultiplied here, so the result shows one multiplication and not two.
  AdManager::UserChoseToWatchAd(7);
  FinishVideo();
  EXPECT_EQ(panel.rewardCoin, 60);
  EXPECT_EQ(panel.rewardFame, 21);
}

TEST_F(AdManagerTest, TheFailureVideoContinuesTheAlternateLevelWithOneHeart) {
  OpenLevel("NewGame");
  game::NewGameControl& level = *game::NewGameControl::single;
  // Picks the option that leads to failure; the wait gives the fail panel time to open.
  Tap(OptionFor(level, false));
  Seconds(2.5);
  ASSERT_TRUE(IsOpen(game::PanelId::failPanel));
  // Read after the failure, so the difference below is just the heart spent on continuing.
  const int hearts = GameCommon::single->relife();

  game::FailPanel::single->WatchADToContinue();
  DismissVideo();
  Seconds(1.0);
  EXPECT_TRUE(IsOpen(game::PanelId::failPanel)) << "closed early: the panel stays";

  // The panel must accept a second request after a closed video; both requests appear in the
  // recording as type 11.
  game::FailPanel::single->WatchADToContinue();
  FinishVideo();
  Seconds(1.0);
  EXPECT_FALSE(IsOpen(game::PanelId::failPanel));
  EXPECT_EQ(GameCommon::single->relife(), hearts - 1);
  EXPECT_EQ(ads->rewardedVideos, (std::vector<int>{11, 11}));
}

TEST_F(AdManagerTest, AFailingRewardIsLoggedAndTheGameGoesOn) {
  OpenLevel("Game");
  const int coins = GameCommon::totalCoin();
  // Type 3 has no payout of its own here, so the plug supplies one that throws. The subscription
  // is held to the end of the test to keep it active.
  const engine::Subscription plug = game::AdRewards::Plug(3, [] { throw std::runtime_error("card file unreadable"); });
  engine::LogCapture log;
  AdManager::UserChoseToWatchAd(3);
  FinishVideo();
  EXPECT_TRUE(log.Contains("card file unreadable"));

  // A second video of another type shows that the exception left no pending reward or blocked
  // state behind. Type 0 pays 15 coins.
  AdManager::UserChoseToWatchAd(0);
  FinishVideo();
  Seconds(2.0);
  EXPECT_EQ(GameCommon::totalCoin(), coins + 15) << "the next video still pays";
}

TEST_F(AdManagerTest, APanelRewardWithoutItsPanelIsLoggedAndPaysNothing) {
  // Adds the ad objects without opening a level, so the type 11 reward finds no fail panel to act
  // on.
  AddFacade();
  engine::LogCapture log;
  const Wallet before = Now();
  AdManager::UserChoseToWatchAd(11);
  FinishVideo();
  EXPECT_TRUE(log.Contains("no FailPanel on screen"));
  EXPECT_EQ(Now(), before);
}

// Plugs for one type stack: the second one pays while it lives, cancelling it hands the type back
// to the first, and with both gone the reward is logged as unpaid.
TEST_F(AdManagerTest, TheLatestLivePlugPays) {
  AddFacade();
  std::vector<std::string> paid;
  engine::Subscription first = game::AdRewards::Plug(2, [&] { paid.push_back("first"); });
  engine::Subscription second = game::AdRewards::Plug(2, [&] { paid.push_back("second"); });
  const auto watch = [] {
    AdManager::UserChoseToWatchAd(2);
    FinishVideo();
  };
  watch();
  second.Cancel();
  watch();
  first.Cancel();
  // Started after the two paid videos, so the message must come from the third.
  engine::LogCapture log;
  watch();
  EXPECT_EQ(paid, (std::vector<std::string>{"second", "first"}));
  EXPECT_TRUE(log.Contains("not in this build"));
}

TEST_F(AdManagerTest, AfterTheNoAdsPurchaseOnlyRewardedVideosRemain) {
  ads->appOpenAvailable = true;
  GameCommon::SetLevel(10);
  struct Case {
    bool adsRemoved;
    int banners;
    size_t interstitials;
    int appOpens;
  };
  for (const Case& c : {Case{false, 1, 1, 1}, Case{true, 0, 0, 0}}) {
    // Stored before the ad objects are created, so they see the flag from their first frame.
    game::MPlayerPrefs::SetInt(AdManager::kAdForFree, c.adsRemoved ? 1 : 0);
    *ads = AdRecording{};
    // The recording was just replaced to reset its counts, which also reset these flags; without
    // setting them again nothing would be ready to show.
    ads->videoLoaded = true;
    ads->appOpenAvailable = true;
    // One parent holds all three components, so a single Destroy removes them together.
    engine::Node& run = engine::SceneManager::PersistentScene().root().AddChild("Run");
    run.AddChild("ADController").AddComponent<game::ADController>();
    run.AddChild("AdManager").AddComponent<AdManager>();
    game::OpenAdManager& open = run.AddChild("OpenAdManager").AddComponent<game::OpenAdManager>();
    // The new components need a frame to start before they are asked for ads.
    Frames(1);
    game::AskInterstitial("levelpass");
    open.ShowAd();
    EXPECT_EQ(ads->bannersShown, c.banners) << "ads removed " << c.adsRemoved;
    // Looks for a show among the visibility calls, so hide calls are allowed in either pass.
    EXPECT_EQ(std::count(ads->bannerVisibility.begin(), ads->bannerVisibility.end(), true) > 0, c.banners > 0);
    EXPECT_EQ(ads->interstitials.size(), c.interstitials);
    EXPECT_EQ(ads->appOpenShown, c.appOpens);
    EXPECT_TRUE(AdManager::rewardedAdIsLoaded());
    AdManager::UserChoseToWatchAd(0);
    EXPECT_EQ(ads->rewardedVideos, std::vector<int>{0}) << "videos stay";
    engine::Node::Destroy(&run);
    // Lets the destruction take effect before the next pass adds new ad objects.
    Frames(1);
  }
}

TEST_F(AdManagerTest, TheNoAdsPurchaseHidesTheBannerAtOnceAndForGood) {
  AddFacade();
  // Drops the calls made while the facade started, so the list holds only what the purchase
  // causes.
  ads->bannerVisibility.clear();
  AdManager::RemoveBannerForever();
  EXPECT_EQ(ads->bannerVisibility, std::vector<bool>{false});
  AdManager::RequestBanner();
  // The list still has its single hide entry, so the later request added no call at all.
  EXPECT_EQ(ads->bannerVisibility, std::vector<bool>{false}) << "a later request shows nothing";
  EXPECT_EQ(game::MPlayerPrefs::GetInt(AdManager::kAdForFree), 1);
}

TEST_F(AdManagerTest, EveryShownAdIsCountedAndReported) {
  // Created before the facade, so events sent during its start are recorded as well.
  RecordingServices services;
  GameCommon::SetLevel(95);
  AddFacade();
  const int before = GameCommon::totalAdsCount();
  struct Step {
    bool videoLoaded;
    bool interstitialLoaded;
    int counted;
  };
  // Counts add up over the steps: nothing loaded gives 0, a video 1, an interstitial 2, and both
  // together add two more for 4.
  for (const Step& s : {Step{false, false, 0}, Step{true, false, 1}, Step{false, true, 2}, Step{true, true, 4}}) {
    ads->videoLoaded = s.videoLoaded;
    ads->interstitialLoaded = s.interstitialLoaded;
    // Both kinds are requested in every step; only those that are loaded may raise the count.
    AdManager::UserChoseToWatchAd(4);
    game::AskInterstitial("failed");
    EXPECT_EQ(GameCommon::totalAdsCount() - before, s.counted);
  }
  // Matches the name and the parameters together, so an event with the wrong level or state is not
  // counted.
  const auto count = [&](const RecordedEvent& e) { return std::count(services.events().begin(), services.events().end(), e); };
  // Videos are shown in the second and fourth steps, interstitials in the third and fourth, hence
  // two of each. The first two steps find no interstitial ready.
  EXPECT_EQ(count({"VideoAdsShow", {}}), 2);
  EXPECT_EQ(count({"VideoAdsByLevel", {{"group1", "95"}}}), 2);
  EXPECT_EQ(count({"FullAdsShow", {}}), 2);
  EXPECT_EQ(count({"FullAdsByLevel", {{"group1", "95"}}}), 2);
  EXPECT_EQ(count({"FullAdsIsReady", {{"state", "no"}}}), 2);
  // Only once an interstitial has been shown in this run.
  EXPECT_EQ(count({"FullAdsIsReadyAfterFirstShow", {{"state", "yes"}}}), 1);
  EXPECT_TRUE(AdManager::InterAdFirstShow);
}

}  // namespace

namespace {

class AdIconTest : public AdManagerTest {};

TEST_F(AdIconTest, AsksForTheRewardOfItsScreenAndFollowsTheVideoState) {
  struct Case {
    const char* scene;
    int type;
  };
  // The icon asks for a different reward on each level screen: type 4 on the classic one, 13 on
  // the alternate one.
  for (const Case& c : {Case{"Game", 4}, Case{"NewGame", 13}}) {
    // Both passes share one recording, so the first pass's request has to be dropped.
    ads->rewardedVideos.clear();
    OpenLevel(c.scene, 5);
    Seconds(0.4);  // grown in, its state read
    game::AdIcon& icon = *game::AdIcon::single;
    EXPECT_TRUE(game::AdIcon::hasAd) << c.scene;
    EXPECT_EQ(icon.node().rect().localScale.x, 1.0f);
    TapAt(icon.node());
    EXPECT_EQ(ads->rewardedVideos, std::vector<int>{c.type}) << c.scene;
    DismissVideo();
    EXPECT_FALSE(game::AdIcon::hasAd) << "a dismissed video leaves no video ready";
    Frames(1);
    EXPECT_EQ(icon.badge->color, icon.greyColor);
    // Plays the network's report that a new video is ready. The static flag changes at once, while
    // the badge takes its colour on the next frame, hence the Frames call before the colour check.
    game::AdService::Events().rewardedLoaded.Emit();
    EXPECT_TRUE(game::AdIcon::hasAd);
    Frames(1);
    EXPECT_EQ(icon.badge->color, icon.badgeColor);
  }
}

TEST_F(AdIconTest, IsHiddenOnLevelOneAndGreyWithoutAVideoFromLevelThree) {
  struct Case {
    int level;
    bool videoLoaded;
    float scale;
    bool grey;
  };
  for (const Case& c : {Case{1, true, 0.0f, false}, Case{3, false, 1.0f, true}, Case{3, true, 1.0f, false}}) {
    ads->videoLoaded = c.videoLoaded;
    // The flag is static and outlives a screen. Presetting it to true makes the case without a
    // video prove that the real state is read when the level opens.
    game::AdIcon::hasAd = true;
    OpenLevel("NewGame", c.level);
    Seconds(0.4);
    const game::AdIcon& icon = *game::AdIcon::single;
    EXPECT_EQ(icon.node().rect().localScale.x, c.scale) << "level " << c.level;
    // At scale 0 the icon cannot be seen, so its badge colour does not matter.
    if (c.scale > 0.0f) {
      EXPECT_EQ(icon.badge->color == icon.greyColor, c.grey) << "level " << c.level;
    }
  }
}

}  // namespace

namespace {

class GetMoneyPanelTest : public AdManagerTest {};

TEST_F(GetMoneyPanelTest, OpensWithAVideoReadyElseTheShopsCoinPage) {
  for (const bool video : {true, false}) {
    // Set before the level opens. Reopening the level in each pass also keeps the panel of the
    // first pass from affecting the second.
    ads->videoLoaded = video;
    OpenLevel("Game");
    game::GetMoneyPanel::Open();
    Seconds(0.5);
    EXPECT_EQ(IsOpen(game::PanelId::getMoneyPanel), video) << "video " << video;
    // Exactly one of the two panels may be open, so the fallback replaces the offer and does not
    // cover it.
    EXPECT_EQ(IsOpen(game::PanelId::shopPanel), !video) << "video " << video;
    if (!video) {
      EXPECT_TRUE(game::ShoppingPanel::single->shop1->activeSelf()) << "the coin page";
    }
  }
}

TEST_F(GetMoneyPanelTest, ItsVideoPaysTwentyCoinsOnceAndClosesThePanel) {
  OpenLevel("Game");
  // A fixed balance lets the result be checked as a plain number: 10 + 20 = 30.
  game::GameCommon::SetCoin(10);
  game::GetMoneyPanel::Open();
  Seconds(0.5);
  TapAt(*game::GetMoneyPanel::single->node().Find("Video"));
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{game::GetMoneyPanel::kRewardType});
  FinishVideo();
  Seconds(3.0);
  EXPECT_EQ(GameCommon::totalCoin(), 30);
  EXPECT_FALSE(IsOpen(game::PanelId::getMoneyPanel));
  // A further wait after the panel has closed would reveal a repeated payout.
  Seconds(3.0);
  EXPECT_EQ(GameCommon::totalCoin(), 30) << "once";
}

}  // namespace

namespace {

class CoinButtonTest : public AdManagerTest {};

TEST_F(CoinButtonTest, ItsVideoMultipliesTheSuccessSumsAndItCanBeTakenOnce) {
  OpenLevel("Game");
  game::SuccessPanel& panel = *game::SuccessPanel::single;
  panel.Init();
  panel.SetPassReward(10);
  panel.Open();
  Seconds(1.6);
  // Set after the panel has opened, so the sums are known whatever the opening worked out. With a
  // multiplier of 2 they become 40 and 10.
  panel.rewardCoin = 20;
  panel.rewardFame = 5;
  panel.time = 2;
  game::coinbtnTest& offer = *panel.coinbtnTest;
  EXPECT_FALSE(offer.node().activeSelf()) << "hidden while the experiment is off";
  // Sets the number on the label; it equals panel.time, so the text agrees with what the video
  // pays.
  offer.SetTime(2);
  EXPECT_EQ(offer.times->text, "×2 COINS");
  // Called directly because the offer stays hidden while the experiment is off. The wait lets the
  // button appear before it is tapped.
  offer.ShowButton();
  Seconds(2.5);
  ASSERT_TRUE(offer.button->activeInHierarchy());
  TapAt(*offer.button);
  // The second tap comes before the video has ended and must not start another request.
  TapAt(*offer.button);
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{game::coinbtnTest::kRewardType}) << "asked once";
  FinishVideo();
  EXPECT_EQ(panel.rewardCoin, 40);
  EXPECT_EQ(panel.rewardFame, 10);
  offer.HideButton();
  Frames(1);
  EXPECT_FALSE(offer.button->activeSelf());
}

}  // namespace
