/*
 * Steps small scenes through Engine::Tick with fixed time steps, checking a coin's curved flight
 * and the log and event output of a frame animation. Flyer builds the coin, and tests that expect
 * its destruction hold it by Handle, which turns false once the node is gone. Progress grows by
 * twice the speed times the elapsed time, so each step length lands on a known point of the curve.
 * The animation tests share a fixture that loads a four-frame box and counts its end events.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/FrameAnimation.h"
#include "game/shell/AnimationEventScript.h"
#include "game/shell/ArcMove.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using game::AnimationEventScript;
using game::ArcMove;

namespace {

// Records where its node was at the end of each frame's updates, before deferred destruction.
class PositionProbe : public Component {
 public:
  // Must be set before the first Tick, because LateUpdate writes through it.
  Vec2* out = nullptr;

 protected:
  void LateUpdate() override { *out = node().WorldPosition(); }
};

// End and speed are set before any Tick, so the flight starts with them. The 50 by 50 box is the
// base for the growth test, where size 150 gives scale 3.
Node& Flyer(Node& root, Vec2 from, Vec2 to, float speed) {
  Node& n = ui_test::Box(root, "coin", from, {50, 50});
  auto& arc = n.AddComponent<ArcMove>();
  arc.end = to;
  arc.speed = speed;
  return n;
}

TEST(ArcMoveTest, FliesTheCurveAndDestroysItselfOnArrival) {
  Node& root = ui_test::LoadScene([](Node&) {});
  Handle<Node> coin = &Flyer(root, {-300, -400}, {200, 600}, 1);
  Engine::Tick(0.125f);  // Start, then a quarter of the way
  auto* arc = coin->GetComponent<ArcMove>();
  EXPECT_EQ(arc->p, (Vec2{-300, 600})) << "rising: above the start, at the end's height";
  EXPECT_EQ(coin->WorldPosition(), ArcMove::Bezier({-300, -400}, {-300, 600}, {200, 600}, 0.25f));
  Engine::Tick(0.125f);
  Engine::Tick(0.125f);
  EXPECT_TRUE(coin);
  Engine::Tick(0.125f);
  EXPECT_FALSE(coin) << "0.5 s at speed 1";
}

TEST(ArcMoveTest, EndsExactlyAtTheTargetAndFasterWithSpeed) {
  Node& root = ui_test::LoadScene([](Node&) {});
  Handle<Node> coin = &Flyer(root, {100, 500}, {-200, -100}, 2);
  Vec2 last;
  coin->AddComponent<PositionProbe>().out = &last;
  // At speed 2 this step reaches 2 * 2 * 0.1 = 0.4; the next one would add 0.8 and pass 1.
  Engine::Tick(0.1f);
  EXPECT_EQ(coin->GetComponent<ArcMove>()->p, (Vec2{-200, 500})) << "falling: above the end";
  Engine::Tick(0.2f);  // 0.25 s at speed 2 overshoots; progress stops at 1
  EXPECT_EQ(last, (Vec2{-200, -100}));
  EXPECT_FALSE(coin);
}

TEST(ArcMoveTest, HidingTheFlyerDestroysIt) {
  Node& root = ui_test::LoadScene([](Node&) {});
  Handle<Node> coin = &Flyer(root, {0, 0}, {0, 500}, 1);
  Engine::Tick(0.1f);
  coin->SetActive(false);
  Engine::Tick(0.016f);
  EXPECT_FALSE(coin);
}

TEST(ArcMoveTest, BigFlyersGrowToTheGivenSize) {
  Node& root = ui_test::LoadScene([](Node&) {});
  Node& n = Flyer(root, {0, 0}, {0, 500}, 0.25f);  // a 2 s flight outlasts the 0.5 s growth
  n.GetComponent<ArcMove>()->isbig = true;
  n.GetComponent<ArcMove>()->size = 150;
  Engine::Tick(0.016f);
  EXPECT_FLOAT_EQ(n.GetComponent<ArcMove>()->scal, 3.0f);
  // 30 steps of 0.02 s after the first 0.016 s make 0.616 s: past the growth, but well before
  // arrival would destroy n.
  for (int i = 0; i < 30; ++i) Engine::Tick(0.02f);
  EXPECT_FLOAT_EQ(n.rect().localScale.x, 1.0f) << "set back to 1 once grown";
}

class AnimationEventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node& root = ui_test::LoadScene([](Node& r) {
      Node& n = ui_test::Box(r, "box", {0, 0}, {10, 10});
      auto& anim = n.AddComponent<FrameAnimation>();
      anim.frames = {"f0", "f1", "f2", "f3"};
      anim.fps = 10;
      n.AddComponent<AnimationEventScript>();
    });
    box = root.Find("box");
    script = box->GetComponent<AnimationEventScript>();
    sub = script->onAnimationEnd.Subscribe([this] { ++ends; });
  }
  Node* box = nullptr;
  AnimationEventScript* script = nullptr;
  Subscription sub;
  int ends = 0;
};

TEST_F(AnimationEventTest, LogsEachPhaseAndRaisesTheEnd) {
  // Capturing starts after the load, so just the replay's messages count. Four frames at 10 fps
  // last 0.4 s: three steps pass the half, the fourth reaches the end.
  LogCapture log;
  box->SetActive(false);
  box->SetActive(true);  // plays again from the start
  for (int i = 0; i < 3; ++i) Engine::Tick(0.1f);
  EXPECT_EQ(log.Count("开始播放动画"), 1u);
  EXPECT_EQ(log.Count("动画播放了一半"), 1u);
  EXPECT_EQ(ends, 0);
  Engine::Tick(0.1f);
  EXPECT_EQ(log.Count("播放动画完毕"), 1u);
  EXPECT_EQ(ends, 1);
}

TEST_F(AnimationEventTest, HidingRewindsSilentlyAndDestroyingClearsTheEvents) {
  // Moves the clip off frame 0, so that finding frame 0 after hiding proves a rewind.
  for (int i = 0; i < 2; ++i) Engine::Tick(0.1f);
  LogCapture log;
  box->SetActive(false);
  EXPECT_EQ(script->clip->currentFrame(), 0);
  EXPECT_FALSE(script->clip->isPlaying());
  EXPECT_FALSE(log.Contains("开始播放动画")) << "the rewind is not a start";
  // Destruction is deferred, hence one more Tick before the message is checked.
  Node::Destroy(box);
  Engine::Tick(0.016f);
  EXPECT_TRUE(log.Contains("清除所有事件"));
}

}  // namespace
