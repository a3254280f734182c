// The offer wall: its states as the service reports them and the coins a balance change brings,
// through a fake service whose answers the test sends.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "game/ads/OfferWallAD.h"
#include "game/ads/OfferWallService.h"
#include "game/outcome/CoinPanel.h"
#include "game/state/GameCommon.h"
#include "tests/game/ads/AdScreens.h"

using game::OfferWallAD;
using game::OfferWallService;
using game::OfferWallState;

namespace {

// Lives apart from the fake because the fake is handed over to OfferWallService; the test goes on
// reading the counts through its own shared pointer.
struct WallRecording {
  int fetches = 0;
  int shows = 0;
  int currencyRequests = 0;
};

// Only counts what is asked of it and never answers. The tests emit the service's events
// themselves, so they decide when and in which order answers come.
class FakeOfferWall : public OfferWallService {
 public:
  explicit FakeOfferWall(std::shared_ptr<WallRecording> r) : r_(std::move(r)) {}
  void Initialize(bool) override {}
  void RequestOfferWall() override { ++r_->fetches; }
  void ShowOfferWall() override { ++r_->shows; }
  void RequestCurrency() override { ++r_->currencyRequests; }

 private:
  std::shared_ptr<WallRecording> r_;
};

class OfferWallTest : public AdScreens {
 protected:
  void SetUp() override {
    AdScreens::SetUp();
    OfferWallService::Install(std::make_unique<FakeOfferWall>(wall));
    // isReady is static and would otherwise carry over from an earlier test.
    OfferWallAD::isReady = false;
  }
  void TearDown() override {
    AdScreens::TearDown();
    OfferWallService::Install(nullptr);
  }
  static void AddWall() {
    engine::SceneManager::PersistentScene().root().AddChild("OfferWallAD").AddComponent<OfferWallAD>();
    // The component asks for the balance 0.1 s after it starts, so 0.2 s takes it past that
    // request.
    Seconds(0.2);
  }
  static void Credit(double delta) {
    game::CurrencyResponse response;
    response.delta = delta;
    OfferWallService::Events().currencySuccess.Emit(response);
  }
  std::shared_ptr<WallRecording> wall = std::make_shared<WallRecording>();
};

TEST(OfferWallCredit, OnlyAWholePositiveChangeTheTotalCanHoldIsCredited) {
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    double delta;
    int total;
    int coins;
  };
  // Fractions are cut off, so 2.9 gives 2 and 0.5 gives nothing. A change that would push the
  // total past the 32-bit maximum is refused whole, not clamped: at kMax - 5, 10 gives 0 while 5
  // lands exactly on the maximum.
  for (const Case& c : {Case{50, 100, 50}, Case{2.9, 0, 2}, Case{0, 100, 0}, Case{-30, 100, 0}, Case{0.5, 100, 0},
                        Case{std::nan(""), 100, 0}, Case{INFINITY, 100, 0}, Case{1e12, 100, 0},
                        Case{10, kMax - 5, 0}, Case{5, kMax - 5, 5}}) {
    EXPECT_EQ(OfferWallAD::CoinsFor(c.delta, c.total), c.coins) << c.delta << " on " << c.total;
  }
}

TEST_F(OfferWallTest, CompletedOffersBecomeCoinsWithOrWithoutACoinCounter) {
  // The pass without a scene has to come first, since it expects that no CoinPanel exists yet.
  for (const char* scene : {"", "Game"}) {
    if (*scene) {
      OpenLevel(scene);
    }
    AddWall();
    game::GameCommon::SetCoin(100);
    // Sent one after another with a single check at the end, so none of them may change the
    // balance, up or down.
    for (double delta : {0.0, -4.0, std::nan(""), 1e15}) Credit(delta);
    Seconds(3.0);
    EXPECT_EQ(game::GameCommon::totalCoin(), 100) << "nothing for these";
    // 25.7 is cut to 25, which takes the balance from 100 to 125. The 3 s wait leaves time for the
    // counter, where there is one.
    Credit(25.7);
    Seconds(3.0);
    EXPECT_EQ(game::GameCommon::totalCoin(), 125) << (*scene ? "with the counter" : "without a counter");
    EXPECT_EQ(game::CoinPanel::single != nullptr, *scene != '\0');
  }
}

TEST_F(OfferWallTest, AskingForTheBalanceAtStartAndAFreshWallAfterAnEarlyClose) {
  AddWall();
  EXPECT_EQ(wall->currencyRequests, 1) << "0.1 s after start-up";
  OfferWallService::Events().adCallback.Emit(OfferWallState::Ready, "OfferWall");
  EXPECT_TRUE(OfferWallAD::isReady);
  OfferWallAD::ShowOfferWall();
  // Showing uses up the ready wall at once, without waiting for an answer from the service.
  EXPECT_FALSE(OfferWallAD::isReady);
  EXPECT_EQ(wall->shows, 1);
  OfferWallService::Events().adCallback.Emit(OfferWallState::Ready, "OfferWall");
  // Taken after the second Ready, so the difference below holds only the fetch that the aborted
  // wall causes.
  const int fetches = wall->fetches;
  OfferWallService::Events().adCallback.Emit(OfferWallState::FinishedAborted, "OfferWall");
  EXPECT_FALSE(OfferWallAD::isReady);
  EXPECT_EQ(wall->fetches, fetches + 1) << "a new wall at once";
}

TEST_F(OfferWallTest, TheDesktopWallHasNoOffersSoTheShopRowStaysGrey) {
  // Replaces the fake from SetUp before the level opens, so nothing in this test announces a ready
  // wall.
  OfferWallService::Install(nullptr);
  OpenLevel("Game");
  AddWall();
  game::PanelManager::single->OpenShopPanel();
  Seconds(0.5);
  engine::Node* row = engine::SceneManager::FindNode("Canvas/ShoppingPanel/Shop1/OfferWall");
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(OfferWallAD::isReady);
  EXPECT_TRUE(row->Find("Grey")->activeSelf());
  EXPECT_TRUE(row->Find("Loading")->activeSelf());
}

}  // namespace
