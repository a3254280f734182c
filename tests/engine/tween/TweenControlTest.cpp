/*
 * Exercises the life of a tween from its start through delay, loops and callbacks to the way it
 * ends: completed, killed or cut off because its node or component is gone. Tests create tweens on
 * the fixture's box or parent, advance frames with Run or Engine::Tick, and read back node values,
 * callback counts and Tweens::Count. A Tween is a handle to a slot that may be reused, so several
 * tests call it after its tween has ended. The later tests await tweens from sequences and check
 * in which frame they resume and which TweenEnd they receive.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

float X(const Node& n) { return n.rect().anchoredPosition.x; }

struct LoopCase {
  std::string name;
  int loops;
  LoopType type;
  // Seconds to run before checking; each loop lasts 1 second, so the fraction is the progress
  // within the current loop.
  float at;
  float expectedX;
  bool active;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class Loops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, PlaceTheValueByLoopAndDirection) {
  const LoopCase& c = GetParam();
  int completions = 0;
  const Tween t = Tweens::Move(*box, {100, 0}, 1).Ease(Ease::Linear).Loops(c.loops, c.type).OnComplete([&] { ++completions; });
  Run(c.at);
  EXPECT_NEAR(X(*box), c.expectedX, 1.0f);
  EXPECT_EQ(t.IsActive(), c.active);
  // OnComplete fires once, after the last loop, and not at the end of every loop.
  EXPECT_EQ(completions, c.active ? 0 : 1);
}

// On odd loop indices Yoyo runs backwards: 1.25 s is a quarter into loop 1, so x is 100 − 25 = 75,
// and 11.25 s gives the same in loop 11. An even loop count therefore ends back at 0 and an odd
// one at 100.
INSTANTIATE_TEST_SUITE_P(Table, Loops,
                         ::testing::Values(LoopCase{"RestartSecondLoop", 2, LoopType::Restart, 1.25f, 25, true},
                                           LoopCase{"RestartEndsAtTarget", 2, LoopType::Restart, 2.1f, 100, false},
                                           LoopCase{"YoyoComesBack", 2, LoopType::Yoyo, 1.25f, 75, true},
                                           LoopCase{"YoyoEvenEndsAtStart", 2, LoopType::Yoyo, 2.1f, 0, false},
                                           LoopCase{"YoyoOddEndsAtTarget", 3, LoopType::Yoyo, 3.1f, 100, false},
                                           LoopCase{"EndlessRestart", -1, LoopType::Restart, 10.25f, 25, true},
                                           LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, 11.25f, 75, true}),
                         [](const auto& p) { return p.param.name; });

TEST_F(TweenFixture, DelayRunsOnceThenStartReadsTheCurrentValue) {
  int starts = 0;
  // After 0.45 s in all the delay still holds, and the box stays where it was put, at 60. At 1.0 s
  // the tween is halfway from 60 to 100, which is 80. At 2.0 s it is halfway through the second
  // loop, again 80; a repeated delay would have shifted that.
  Tweens::Move(*box, {100, 0}, 1).Ease(Ease::Linear).Delay(0.5f).Loops(2).OnStart([&] { ++starts; });
  Run(0.25f);
  EXPECT_EQ(starts, 0);
  box->rect().anchoredPosition.x = 60;  // moved by someone else during the delay
  Run(0.2f);
  EXPECT_EQ(starts, 0);
  EXPECT_FLOAT_EQ(X(*box), 60);
  Run(0.55f);
  EXPECT_EQ(starts, 1);
  EXPECT_NEAR(X(*box), 80, 1) << "half of the way from the start value read after the delay";
  Run(1.0f);
  EXPECT_NEAR(X(*box), 80, 1) << "the second loop has no delay in front of it";
  EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, OnUpdateFollowsEveryAppliedValue) {
  std::vector<float> seen;
  Tweens::Move(*box, {60, 0}, 0.1f).Ease(Ease::Linear).OnUpdate([&] { seen.push_back(X(*box)); });
  Run(0.2f);
  ASSERT_GE(seen.size(), 6u);
  // The completing step also triggers OnUpdate, so the last value seen is the target itself.
  EXPECT_FLOAT_EQ(seen.back(), 60);
  // Sorted values show that the callback runs after each new value is set and that the motion
  // never steps back.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// KillCompleting stands for Kill(true), which must have the same effect as Complete.
enum class Stop { Kill, KillCompleting, Complete };

struct StopCase {
  std::string name;
  Stop how;
  bool inDelay;
  float expectedX;
  bool completes;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class Stopping : public TweenFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(Stopping, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
  const StopCase& c = GetParam();
  int starts = 0, completions = 0;
  const Tween t = Tweens::Move(*box, {100, 0}, 1)
                      .Ease(Ease::Linear)
                      .Delay(c.inDelay ? 1.0f : 0.0f)
                      .OnStart([&] { ++starts; })
                      .OnComplete([&] { ++completions; });
  // Without a delay this is the middle of the move, x = 50; with the 1 second delay the tween has
  // not started yet.
  Run(0.5f);
  if (c.how == Stop::Kill) t.Kill();
  if (c.how == Stop::KillCompleting) t.Kill(true);
  if (c.how == Stop::Complete) t.Complete();
  // The handle goes inactive and the tween leaves the count during the call itself, without
  // waiting for another step.
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
  // Runs past the original end to show that a stopped tween neither moves the box nor completes
  // later.
  Run(1.0f);
  EXPECT_NEAR(X(*box), c.expectedX, 1);
  EXPECT_EQ(completions, c.completes ? 1 : 0);
  // Completing during the delay still runs OnStart before the end; only a plain kill during the
  // delay leaves it uncalled.
  EXPECT_EQ(starts, c.inDelay && !c.completes ? 0 : 1);
  t.Complete();  // a spent handle is harmless
  EXPECT_EQ(completions, c.completes ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, Stopping,
                         ::testing::Values(StopCase{"Kill", Stop::Kill, false, 50, false},
                                           StopCase{"KillTrue", Stop::KillCompleting, false, 100, true},
                                           StopCase{"Complete", Stop::Complete, false, 100, true},
                                           StopCase{"KillInDelay", Stop::Kill, true, 0, false},
                                           StopCase{"CompleteInDelay", Stop::Complete, true, 100, true}),
                         [](const auto& p) { return p.param.name; });

TEST_F(TweenFixture, SpentHandleDoesNotReachTheTweenThatReusedItsSlot) {
  const Tween old = Tweens::Move(*box, {100, 0}, 1);
  old.Kill();
  const Tween fresh = Tweens::Rotate(*box, 90, 1);
  old.Kill();
  // If this stale handle reached the new tween, the 5 second delay would keep the rotation from
  // arriving at 90 within 1.1 s.
  old.Delay(5);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_NE(old, fresh);
  Run(1.1f);
  EXPECT_FLOAT_EQ(box->rect().localRotation, 90);
}

TEST_F(TweenFixture, KillByNodeTakesItsComponentTweensAndSparesOthers) {
  Image& image = box->AddComponent<Image>();
  Tweens::Move(*box, {100, 0}, 1);
  Tweens::Fade(image, 0, 1);
  const Tween other = Tweens::Move(*parent, {100, 0}, 1);
  // The count of 2 is the move on the node and the fade on its Image. The parent's tween stays:
  // killing by node does not climb the hierarchy.
  EXPECT_EQ(Tweens::Kill(*box), 2);
  EXPECT_EQ(Tweens::Count(), 1u);
  EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenFixture, DestroyedNodeKillsItsTweenWithoutCompletion) {
  bool completed = false;
  const Tween t = Tweens::Scale(*box, 2.0f, 1).OnComplete([&] { completed = true; });
  Run(0.2f);
  // Destroying the parent takes the box with it, so the box must not be read from here on.
  Node::Destroy(parent);
  Run(0.1f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
  // Neither way of completing may bring back a tween whose node is gone, so OnComplete stays
  // uncalled.
  t.Complete();
  t.Kill(true);
  EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, DestroyedComponentKillsItsTweenButTheNodeLives) {
  Image& image = box->AddComponent<Image>();
  bool completed = false;
  const Tween t = Tweens::Fade(image, 0, 1).OnComplete([&] { completed = true; });
  Run(0.2f);
  // Only the component is destroyed. The fade was started on the Image, so it must end although
  // the box itself remains.
  Node::Destroy(&image);
  Run(0.1f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, InactiveNodePausesItsTweensUntilShownAgain) {
  const Tween t = Tweens::Move(*box, {100, 0}, 1).Ease(Ease::Linear);
  Run(0.25f);
  parent->SetActive(false);
  // Longer than the whole tween, so a clock that kept running would have finished it. On
  // reactivation it goes on from 25 and gains another 25 in the next quarter second.
  Run(2.0f);
  EXPECT_NEAR(X(*box), 25, 1);
  EXPECT_TRUE(t.IsActive());
  parent->SetActive(true);
  Run(0.25f);
  EXPECT_NEAR(X(*box), 50, 1);
}

TEST_F(TweenFixture, BoundGetterSetterTweenFollowsItsNode) {
  float value = 0;
  // A tween made from a getter and a setter has no node of its own; Bind ties it to one, so that
  // hiding the node pauses it and destroying the node drops it.
  Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1).Bind(*box);
  box->SetActive(false);
  Run(0.5f);
  EXPECT_EQ(value, 0);
  Node::Destroy(box);
  Run(0.1f);
  EXPECT_EQ(Tweens::Count(), 0u);
}

struct ClockCase {
  std::string name;
  bool unscaled;
  float timeScale;
  float expectedX;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class Clocks : public TweenFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clocks, ScaledTweensFollowTimeScaleAndUnscaledOnesDoNot) {
  const ClockCase& c = GetParam();
  Time::timeScale = c.timeScale;
  Tweens::Move(*box, {100, 0}, 1).Ease(Ease::Linear).SetUpdate(c.unscaled);
  // Run counts unscaled time: with timeScale 0.5 a scaled tween advances only 0.25 s and reaches
  // 25, while an unscaled one reaches 50 whatever the scale.
  Run(0.5f);
  EXPECT_NEAR(X(*box), c.expectedX, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, Clocks,
                         ::testing::Values(ClockCase{"ScaledStopped", false, 0, 0},
                                           ClockCase{"ScaledHalf", false, 0.5f, 25},
                                           ClockCase{"UnscaledStopped", true, 0, 50},
                                           ClockCase{"UnscaledDouble", true, 2, 50}),
                         [](const auto& p) { return p.param.name; });

TEST_F(TweenFixture, TweenCreatedDuringAStepStartsOnTheNextOne) {
  int innerSteps = 0;
  bool spawned = false;
  Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 1).OnUpdate([&] {
    // OnUpdate fires on each step, so this guard keeps it to a single inner tween.
    if (spawned) return;
    spawned = true;
    Tweens::To([] { return 0.0f; }, [&](float) { ++innerSteps; }, 1.0f, 1);
  });
  Engine::Tick(kFrame);
  EXPECT_TRUE(spawned);
  EXPECT_EQ(innerSteps, 0);
  Engine::Tick(kFrame);
  EXPECT_EQ(innerSteps, 1);
}

TEST_F(TweenFixture, CallbacksMayKillTheirOwnTweenAndChainNewOnes) {
  Tween first;
  // The callback captures the variable by reference because the handle is assigned only after the
  // chain has been built. By the first step, inside Run, it holds the tween.
  first = Tweens::Move(*box, {100, 0}, 0.5f).OnUpdate([&] { first.Kill(); });
  Tween second;
  Tweens::Scale(*box, 2.0f, 0.1f).OnComplete([&] { second = Tweens::Rotate(*box, 45, 0.1f).Ease(Ease::Linear); });
  Run(0.5f);
  EXPECT_FALSE(first.IsActive());
  // Killed from its first update, the move stops well short of its target.
  EXPECT_LT(X(*box), 100);
  EXPECT_FLOAT_EQ(box->rect().localRotation, 45);
}

TEST_F(TweenFixture, EngineResetDropsUnboundTweens) {
  // With no node bound, nothing but the reset can drop this tween before its 10 seconds are over.
  Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, 10);
  Run(0.1f);
  EXPECT_EQ(Tweens::Count(), 1u);
  Engine::Reset();
  EXPECT_EQ(Tweens::Count(), 0u);
}

enum class Meanwhile { Nothing, Kill, Complete, DestroyNode, HideNode };

struct AwaitCase {
  std::string name;
  Meanwhile meanwhile;
  bool resumesBeforeTheEnd;  // a few frames after the interruption, long before the tween's own end
  TweenEnd end;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const AwaitCase& c, std::ostream* os) { *os << c.name; }

class Awaited : public TweenFixture, public ::testing::WithParamInterface<AwaitCase> {};

// The sequence resumes once, at the end of the frame in which the tween ended, and learns how it ended.
TEST_P(Awaited, ResumesAfterTheTweenEndsAndSaysHow) {
  const AwaitCase& c = GetParam();
  // The sequence is started with an owner. A plain char will do, since nothing reads its value,
  // and this shared pointer keeps it alive for the whole test.
  auto owner = std::make_shared<char>('o');
  // Empty means the sequence has not resumed yet, which no TweenEnd value could express.
  std::optional<TweenEnd> seen;
  const Tween t = Tweens::Move(*box, {100, 0}, 1).Ease(Ease::Linear);
  // The lambda is kept in a local because a coroutine reaches its captures through the closure
  // object. Calling a temporary lambda would leave them dangling once the sequence resumed.
  auto flow = [&]() -> Sequence { seen = co_await t; };
  Sequences::Start(owner.get(), owner, flow());
  Run(0.5f);
  EXPECT_FALSE(seen.has_value()) << "still running";
  switch (c.meanwhile) {
    case Meanwhile::Nothing: break;
    case Meanwhile::Kill: t.Kill(); break;
    case Meanwhile::Complete: t.Complete(); break;
    case Meanwhile::DestroyNode: Node::Destroy(box); break;
    case Meanwhile::HideNode: box->SetActive(false); break;
  }
  Run(4 * kFrame);  // a destroyed node goes at the frame's end; its tween is dropped in the next step
  EXPECT_EQ(seen.has_value(), c.resumesBeforeTheEnd);
  if (c.meanwhile == Meanwhile::HideNode) {
    // Only about half a second of the tween is left, so it would have ended here if hiding did not
    // stop its clock.
    Run(1.0f);
    EXPECT_FALSE(seen.has_value()) << "a hidden node's tween stands still, and the sequence with it";
    box->SetActive(true);
  }
  Run(1.0f);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(*seen, c.end);
}

// Hiding only postpones the end: that row still finishes as Completed once the node is shown
// again. Destroying the node reports NodeLost, which keeps it apart from an explicit kill.
INSTANTIATE_TEST_SUITE_P(Table, Awaited,
                         ::testing::Values(AwaitCase{"Completed", Meanwhile::Nothing, false, TweenEnd::Completed},
                                           AwaitCase{"Killed", Meanwhile::Kill, true, TweenEnd::Killed},
                                           AwaitCase{"CompletedEarly", Meanwhile::Complete, true, TweenEnd::Completed},
                                           AwaitCase{"NodeDestroyed", Meanwhile::DestroyNode, true, TweenEnd::NodeLost},
                                           AwaitCase{"NodeHidden", Meanwhile::HideNode, false, TweenEnd::Completed}),
                         [](const auto& p) { return p.param.name; });

TEST_F(TweenFixture, AnAwaitedTweenResumesInTheFrameItsCompletionRuns) {
  auto owner = std::make_shared<char>('o');
  int64_t completedIn = -1, resumedIn = -1;
  const Tween t = Tweens::Move(*box, {100, 0}, 0.25f).OnComplete([&] { completedIn = Time::frameCount; });
  auto flow = [&]() -> Sequence {
    co_await t;
    resumedIn = Time::frameCount;
  };
  Sequences::Start(owner.get(), owner, flow());
  Run(0.5f);
  // Both counters start at −1, so the equality below would also hold if neither callback nor
  // sequence had run; this rules that out.
  ASSERT_GT(completedIn, 0);
  EXPECT_EQ(resumedIn, completedIn);
}

TEST_F(TweenFixture, AwaitingAHandleThatIsOverResumesAtOnce) {
  auto owner = std::make_shared<char>('o');
  const Tween t = Tweens::Move(*box, {100, 0}, 1);
  t.Kill();
  std::optional<TweenEnd> seen;
  auto flow = [&]() -> Sequence { seen = co_await t; };
  Sequences::Start(owner.get(), owner, flow());
  // No frame is run in between: Start itself carries the sequence through the await. The spent
  // handle can still tell that its tween was killed.
  EXPECT_EQ(seen, TweenEnd::Killed);
}

TEST_F(TweenFixture, ATweenMadeDuringTheTweenStepWaitsForTheNextStep) {
  Tween second;
  Tweens::Move(*box, {100, 0}, kFrame).Ease(Ease::Linear).OnComplete([&] {
    second = Tweens::Rotate(*box, 90, 2 * kFrame).Ease(Ease::Linear);
  });
  Tweens::Rotate(*parent, 10, 1).Kill();  // a free slot after the first one, where the step still looks
  Run(kFrame);
  ASSERT_TRUE(second.IsActive());
  EXPECT_FLOAT_EQ(box->rect().localRotation, 0) << "made in this frame's step, it has not moved yet";
  Run(kFrame);
  // One frame of a two-frame turn to 90 degrees gives 45. Had the tween also moved in the step
  // that created it, it would already stand at 90.
  EXPECT_NEAR(box->rect().localRotation, 45, 0.5f);
}

// The reset clears tweens itself: ticks right after it bring the frame count back to where it was.
TEST_F(TweenFixture, NoTweenOutlivesAnEngineReset) {
  // Counts setter calls, so even a single step of the tween after the reset would be noticed.
  int sets = 0;
  Tweens::To([] { return 0.0f; }, [&](float) { ++sets; }, 1.0f, 10);
  Engine::Reset();
  for (int i = 0; i < 3; ++i) Engine::Tick(kFrame);
  EXPECT_EQ(Tweens::Count(), 0u);
  EXPECT_EQ(sets, 0);
}

TEST_F(TweenFixture, KillCompletingByNodeSparesTweensItsCallbacksStart) {
  Tween next;
  Tweens::Move(*box, {100, 0}, 1).OnComplete([&] { next = Tweens::Rotate(*box, 30, 1); });
  Tweens::Rotate(*parent, 10, 1).Kill();  // leaves a free slot for the new tween to take
  // Completing the move starts a rotation on the same node while the kill is still under way. The
  // result must be 1, the move alone; a kill that also took in the new tween would end it at once.
  EXPECT_EQ(Tweens::Kill(*box, true), 1);
  EXPECT_FLOAT_EQ(box->rect().anchoredPosition.x, 100);
  EXPECT_TRUE(next.IsActive());
}

}  // namespace
