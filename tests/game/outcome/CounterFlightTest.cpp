// The flying sprites: scatter quadrants, the collect path, the spin, the sparkle, the single flyer.
#include <cmath>
#include <string>
#include <vector>

#include "CounterTestScene.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "game/outcome/CoinAnim.h"
#include "game/outcome/Theme_CoinAnim.h"
#include "game/outcome/Theme_FameAnim.h"
#include "game/outcome/coinefect.h"

using namespace counter_test;
using game::Theme_CoinAnim;

using FlightTest = CounterScene;

TEST_F(FlightTest, ConsecutiveCoinsScatterIntoConsecutiveQuadrantsOfTheDisc) {
  LoadCounters(0, 0, 0);
  // The counters are static and carry on from whatever ran before, so the test sets a known start.
  Theme_CoinAnim::quadrant = 0;
  game::Theme_FameAnim::quadrant = 0;
  coin->AddCoin_New(10, true);
  Run(0.4f);
  const std::vector<Theme_CoinAnim*> coins = Flyers(*coin);
  ASSERT_EQ(coins.size(), 10u);
  // Upper right, upper left, lower left, lower right, then around again.
  const int signX[4] = {1, -1, -1, 1};
  const int signY[4] = {1, 1, -1, -1};
  // Coin k belongs to quadrant k % 4; coin 5, for example, goes to the upper left like coin 1.
  for (size_t k = 0; k < coins.size(); ++k) {
    SCOPED_TRACE(k);
    const engine::Vec2 p = coins[k]->node().WorldPosition();
    // Multiplying by the expected sign turns both sides of the axis into one test; a coin exactly
    // on the axis passes.
    EXPECT_GE(p.x * static_cast<float>(signX[k % 4]), 0.0f);
    EXPECT_GE(p.y * static_cast<float>(signY[k % 4]), 0.0f);
    // The half unit allows for rounding at the rim of the disc.
    EXPECT_LE(p.Length(), Theme_CoinAnim::range.x * Theme_CoinAnim::kWorldUnit + 0.5f);
  }
  EXPECT_EQ(game::Theme_FameAnim::quadrant, 0) << "fame icons keep their own quadrant counter";
  // The next burst goes on where this one stopped.
  coin->AddCoin_New(10, true);
  Run(0.4f);
  const std::vector<Theme_CoinAnim*> next = Flyers(*coin);
  ASSERT_EQ(next.size(), 20u);
  // Flyers keeps the order of creation, so index 10 is the first coin of the second burst. The
  // first burst used up ten places, and 10 % 4 is 2, the lower left.
  const engine::Vec2 p = next[10]->node().WorldPosition();
  EXPECT_LE(p.x, 0.0f) << "the eleventh coin goes to the lower left";
  EXPECT_LE(p.y, 0.0f);
  Run(kAllOver);
}

TEST(CollectPathTest, ArcsFromTheSpriteBelowTheTargetAndRisesIntoIt) {
  const engine::Vec2 from{-150.0f, -300.0f};
  const engine::Vec2 to{-250.0f, 860.0f};
  const float delta = 5.0f;
  const std::vector<engine::Vec2> points = Theme_CoinAnim::ParabolaPoints(from, to, delta);
  // Points 0 to 19 lead from the sprite to the dip straight below the target; the other seven rise
  // from there into it.
  ASSERT_EQ(points.size(), 27u);
  EXPECT_EQ(points.front(), from);
  const engine::Vec2 dip{to.x, to.y - delta * Theme_CoinAnim::kWorldUnit};
  EXPECT_EQ(points[19], dip);
  EXPECT_NEAR(points.back().x, to.x, 1e-3f);
  EXPECT_NEAR(points.back().y, to.y, 1e-3f);
  // The height must not drop anywhere along the path, including where the two parts join.
  for (size_t i = 1; i < points.size(); ++i) EXPECT_GE(points[i].y, points[i - 1].y) << i;
}

TEST_F(FlightTest, CoinsStopSpinningOnTheFirstFrameHighUpAndSparkleOnLanding) {
  LoadCounters(0, 0, 0);
  coin->AddCoin_New(10, true);
  Theme_CoinAnim* first = Flyers(*coin).front();
  // The handle turns false when the coin is destroyed, so its end can be tested without using the
  // raw pointer.
  engine::Handle<Theme_CoinAnim> watched(first);
  engine::Image* image = first->GetComponent<engine::Image>();
  // Waits at most 4 s for the coin to turn transparent. That is the landing: the image is hidden,
  // but the object lives on while its sparkle plays.
  for (int i = 0; i < 400 && image->color.a > 0.0f; ++i) engine::Engine::Tick(panel_test::kStep);
  ASSERT_TRUE(watched);
  EXPECT_EQ(image->sprite, "counters/coin_0");
  EXPECT_TRUE(first->effect->node().activeSelf());
  EXPECT_LT((first->node().WorldPosition() - coin->endPoint->WorldPosition()).Length(), 1.0f);
  Run(0.4f);
  EXPECT_FALSE(watched) << "gone 0.35 s after landing";
  Run(kAllOver);
}

TEST_F(FlightTest, SparkleGrowsAndFadesEachTimeItIsShown) {
  LoadCounters(0, 0, 0);
  engine::Node& node = coin->node().AddChild("Sparkle");
  auto& image = node.AddComponent<engine::Image>();
  node.SetActive(false);
  // Added while the node is inactive, so that image and scale are set before the first activation
  // starts the animation.
  auto& sparkle = node.AddComponent<game::coinefect>();
  sparkle.image = &image;
  sparkle.s = 2.5f;
  // The second round shows that activation resets what the first one left behind, a scale of 2.5
  // and an alpha of 0.
  for (int shown = 0; shown < 2; ++shown) {
    node.SetActive(true);
    EXPECT_FLOAT_EQ(image.color.a, game::coinefect::kStartAlpha);
    EXPECT_FLOAT_EQ(node.rect().localScale.x, 1.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(node.rect().localScale.x, 2.5f);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    node.SetActive(false);
  }
}

TEST(CoinCurveTest, EndsAtTheControlPointsEnds) {
  const engine::Vec2 p0{-300.0f, -500.0f};
  const engine::Vec2 p2{250.0f, 860.0f};
  game::CoinAnim anim;
  anim.SetPath(p0, p2);
  // The middle point is straight above the start at the height of the end, here (-300, 860), so
  // the curve leaves upwards and arrives sideways.
  EXPECT_EQ(anim.p1, (engine::Vec2{p0.x, p2.y}));
  EXPECT_EQ(game::CoinAnim::BuzierCurve(p0, anim.p1, p2, 0.0f), p0);
  EXPECT_EQ(game::CoinAnim::BuzierCurve(p0, anim.p1, p2, 1.0f), p2);
}

TEST_F(FlightTest, SingleFlyerWaitsToBeStartedLeavesItsEffectAndGoes) {
  LoadCounters(0, 0, 0);
  engine::Node& canvas = *coin->normalSorting->parent();
  engine::Node& flyer = canvas.AddChild("Flyer");
  auto& anim = flyer.AddComponent<game::CoinAnim>();
  const engine::Vec2 p2{250.0f, 860.0f};
  anim.SetPath({-300.0f, -500.0f}, p2);
  int made = 0;
  // Receives the node to put the effect under and returns the effect it made; the counter shows
  // that this happens once per flight.
  anim.efx = [&made](engine::Node& parent) -> engine::Node& {
    ++made;
    return parent.AddChild("Effect");
  };
  engine::Handle<engine::Node> flying(&flyer);
  Run(0.5f);
  EXPECT_FLOAT_EQ(anim.t, 0.0f) << "nothing moves before it is started";
  anim.MoveNow();
  // After 0.6 s the flyer is near its end but still there; the next 0.1 s takes it to the target,
  // where it leaves the effect and is destroyed.
  Run(0.6f);
  ASSERT_TRUE(flying);
  EXPECT_GT(anim.t, 0.85f);
  Run(0.1f);
  EXPECT_FALSE(flying);
  EXPECT_EQ(made, 1);
  // Looked up under the canvas, the flyer's parent, because the effect has to outlive the flyer.
  engine::Node* effect = canvas.Find("Effect");
  ASSERT_NE(effect, nullptr);
  EXPECT_LT((effect->WorldPosition() - p2).Length(), 0.5f);
  Run(0.3f);
  EXPECT_EQ(canvas.Find("Effect"), nullptr) << "the effect lasts 0.3 s";
  EXPECT_GT(Clips("getcoin"), 0);
}
