/*
 * Tests the coroutine sequences that components start: when each kind of wait resumes, how nested
 * sequences return to their parent, and what stops a sequence. Sequences write notes stamped with
 * the frame number into a shared trace, and the tests advance time with Engine::Tick and compare
 * the trace. Starting a sequence runs it at once up to its first wait; from there the frames drive
 * it, and its life is tied to the owning component being active.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

// Stamps the frame, so "waited@31" checks both what ran and when.
void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount)); }

class Host : public Component {};

// A live scene with one host component; frames are 1/60 s unless a test says otherwise.
class SequenceTest : public ::testing::Test {
 protected:
  // Leaves the engine on frame 1 with the host live. Expected stamps count from there: a sequence
  // resumed by the n-th further frame notes n + 1.
  void SetUp() override {
    trace.clear();
    SceneManager::ClearRegistry();
    SceneManager::Register("S", [](Scene& s) { s.root().AddChild("host").AddComponent<Host>(); });
    SceneManager::LoadScene("S");
    Engine::Tick(kFrame);  // frame 1: the scene goes live
    host = SceneManager::FindNode("host")->GetComponent<Host>();
  }
  void Frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) Engine::Tick(dt);
  }
  // At this length 0.5 s is 30 frames, 0.1 s is 6 and 0.05 s is 3.
  static constexpr float kFrame = 1.0f / 60.0f;
  Host* host = nullptr;
};

Sequence WaitThenNote(double seconds) {
  Note("start");
  co_await Wait(seconds);
  Note("waited");
}

TEST_F(SequenceTest, RunsAtOnceToTheFirstWaitAndResumesWhenTheTimeIsReached) {
  host->StartSequence(WaitThenNote(0.5));
  EXPECT_EQ(trace, (std::vector<std::string>{"start@1"}));
  Frames(29);  // 0.483 s
  EXPECT_EQ(trace.size(), 1u);
  Frames(1);  // 0.5 s: frame 31
  EXPECT_EQ(trace, (std::vector<std::string>{"start@1", "waited@31"}));
  EXPECT_EQ(Sequences::Count(), 0u);
}

Sequence FrameWaits() {
  co_await NextFrame();
  Note("next");
  co_await EndOfFrame();
  Note("end");
  co_await NextFrame();
  Note("next");
}

TEST_F(SequenceTest, NextFrameNeverResumesTwiceInOneFrameAndEndOfFrameResumesTheSameFrame) {
  host->StartSequence(FrameWaits());
  Frames(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"next@2", "end@2", "next@3"}));
}

// Takes a pointer so that the condition reads the caller's current value; the flag must outlive
// the sequence.
Sequence WaitForFlag(const bool* flag) {
  co_await Until([flag] { return *flag; });
  Note("flag");
}

TEST_F(SequenceTest, UntilChecksEveryFrame) {
  bool flag = true;  // already true: still resumes next frame, not during StartSequence
  host->StartSequence(WaitForFlag(&flag));
  EXPECT_TRUE(trace.empty());
  Frames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"flag@2"}));
}

TEST_F(SequenceTest, ScaledAndUnscaledWaitsFollowTheirClock) {
  // Each frame now adds 1/120 s of scaled time, so 0.5 s takes 60 frames and ends on frame 61,
  // while the real-time wait still ends after 30, on frame 31.
  Time::timeScale = 0.5f;
  auto realtime = [](double s) -> Sequence {
    co_await WaitRealtime(s);
    Note("real");
  };
  host->StartSequence(WaitThenNote(0.5));
  host->StartSequence(realtime(0.5));
  Frames(30);
  EXPECT_EQ(trace, (std::vector<std::string>{"start@1", "real@31"}));
  Frames(30);
  EXPECT_EQ(trace.back(), "waited@61") << "half-speed time needs twice the frames";
}

// With n = 0 the loop is skipped and the sequence ends without suspending at all.
Sequence Inner(int n) {
  for (int i = 0; i < n; ++i) co_await NextFrame();
  Note("inner" + std::to_string(n));
}

Sequence Outer() {
  Note("outer");
  co_await Inner(2);
  co_await Inner(0);  // finishes without waiting: the outer goes on in the same step
  Note("after");
}

TEST_F(SequenceTest, NestedSequencesResumeTheirParentWhenTheyEnd) {
  host->StartSequence(Outer());
  Frames(2);
  // Inner(2) waits through frames 2 and 3. Its end resumes the parent within frame 3, where
  // Inner(0) and the last note follow without another wait.
  EXPECT_EQ(trace, (std::vector<std::string>{"outer@1", "inner2@3", "inner0@3", "after@3"}));
}

TEST_F(SequenceTest, HidingOrDestroyingTheOwnerStopsItsSequences) {
  host->StartSequence(WaitThenNote(0.1));
  host->node().SetActive(false);
  EXPECT_EQ(Sequences::Count(), 0u);
  host->node().SetActive(true);
  host->StartSequence(WaitThenNote(0.1));
  // The node dies during the next Tick, so `host` must not be used after it.
  Node::Destroy(&host->node());
  Frames(20);
  // Both sequences got as far as their first note. The 20 frames far exceed the 6 that a 0.1 s
  // wait needs, so a survivor would have added "waited".
  EXPECT_EQ(trace, (std::vector<std::string>{"start@1", "start@1"}));
  EXPECT_EQ(Sequences::Count(), 0u);
}

TEST_F(SequenceTest, DisabledComponentsCannotStartSequences) {
  host->SetEnabled(false);
  // An id of 0 means nothing was started. The empty trace shows that merely creating a Sequence
  // does not run its body.
  EXPECT_EQ(host->StartSequence(WaitThenNote(0.1)), 0u);
  EXPECT_TRUE(trace.empty());
}

TEST_F(SequenceTest, InvokeAndCancelInvoke) {
  int calls = 0, repeats = 0;
  host->Invoke("once", 0.1, [&] { ++calls; });
  // Adds 100 so that a cancelled call that still fires cannot pass for the single expected one.
  host->Invoke("cancelled", 0.1, [&] { calls += 100; });
  host->InvokeRepeating("tick", 0.0, 0.25, [&] { ++repeats; });
  EXPECT_TRUE(host->IsInvoking("cancelled"));
  host->CancelInvoke("cancelled");
  EXPECT_FALSE(host->IsInvoking("cancelled"));
  Frames(50);  // to 0.85 s
  EXPECT_EQ(calls, 1);
  // Calls fall due 0, 0.25, 0.5 and 0.75 s after the request; 50 frames cover 0.833 s, so the one
  // due at 1.0 s is not reached.
  EXPECT_EQ(repeats, 4) << "from the next frame on, every 0.25 s without drift";
  host->CancelInvoke();
  Frames(60);
  EXPECT_EQ(repeats, 4);
}

Sequence Throws() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(SequenceTest, AnExceptionStopsOnlyItsSequenceAndIsLogged) {
  LogCapture log;
  host->StartSequence(Throws());
  host->StartSequence(WaitThenNote(0.05));
  Frames(5);
  EXPECT_TRUE(log.Contains("boom"));
  // The 0.05 s wait ends after three frames, on frame 4, undisturbed by the throw on frame 2.
  EXPECT_EQ(trace.back(), "waited@4");
}

TEST_F(SequenceTest, AWaitConditionThatThrowsStopsOnlyItsSequence) {
  LogCapture log;
  auto throwing = []() -> Sequence {
    co_await Until([]() -> bool { throw std::runtime_error("bad condition"); });
    Note("never");
  };
  host->StartSequence(throwing());
  host->StartSequence(WaitThenNote(0.05));
  Frames(5);
  EXPECT_TRUE(log.Contains("bad condition"));
  EXPECT_EQ(trace.back(), "waited@4");
  EXPECT_EQ(Sequences::Count(), 0u) << "the scheduler went on and swept the stopped sequence";
}

TEST_F(SequenceTest, SequencesStartedDuringAStepWaitForTheNextStep) {
  // The host is passed as a parameter because parameters are copied into the coroutine's frame; a
  // capture would live in the lambda object and could dangle after a suspension.
  auto spawner = [](Host* h) -> Sequence {
    co_await NextFrame();
    Note("spawner");
    h->StartSequence(FrameWaits());
  };
  host->StartSequence(spawner(host));
  Frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"spawner@2", "next@3", "end@3"}))
      << "the child ran to its first wait at once, and its NextFrame waited for frame 3";
}

// Starts its sequence from Update, once: the wait begins before the frame's sequence step.
class StartsInUpdate : public Component {
 protected:
  void Update() override {
    // Without this guard each further Update would start one more sequence.
    if (started_) return;
    started_ = true;
    // A zero wait is due the moment it begins, so the clock alone would let it end in this same
    // frame.
    StartSequence(WaitThenNote(0.0));
  }

 private:
  bool started_ = false;
};

TEST_F(SequenceTest, AWaitBegunDuringUpdateEndsNoEarlierThanTheNextFrame) {
  host->node().AddComponent<StartsInUpdate>();
  Frames(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"start@2", "waited@3"}))
      << "the sequence step of the frame the wait began in does not end it";
}

// Hides its owner while StartSequence is still running the body, before the sequence has reached
// any wait where it could be stopped.
Sequence HideOwnerThenNote(Node& owner) {
  owner.SetActive(false);
  co_await NextFrame();
  Note("ran while hidden");
}

Sequence StopOwnSequencesThenNote(Component& owner) {
  owner.StopAllSequences();
  co_await NextFrame();
  Note("ran after being stopped");
}

TEST_F(SequenceTest, StoppingTheOwnerBeforeTheFirstWaitStopsTheNewSequenceToo) {
  host->StartSequence(HideOwnerThenNote(host->node()));
  Frames(2);
  // A hidden owner cannot start sequences, so it has to be shown again for the second case.
  host->node().SetActive(true);
  host->StartSequence(StopOwnSequencesThenNote(*host));
  Frames(2);
  // The message is evaluated only if the check fails, so trace.front() is not called on an empty
  // vector.
  EXPECT_TRUE(trace.empty()) << trace.front();
  EXPECT_EQ(Sequences::Count(), 0u);
}

}  // namespace
