// One frame with 1,000 running tweens and 1,000 sequences waiting on Wait(100).
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

constexpr int kCount = 1000;
constexpr float kFrame = 1.0f / 60.0f;

class Waiter : public Component {
 public:
  // Sequences are started from here, after the scene has loaded, not as the component is added.
  void Begin() { StartSequence(WaitLong()); }

 private:
  // Endless, so every frame finds the sequence in its 100 s wait whatever the run length.
  static Sequence WaitLong() {
    // At 1/60 s a frame one wait lasts 6,000 frames; a longer run goes round the loop and waits
    // again.
    for (;;) co_await Wait(100);
  }
};

void FrameWithTweensAndWaitingSequences(benchmark::State& state) {
  Engine::Reset();
  Tweens::Clear();
  SceneManager::ClearRegistry();
  SceneManager::Register("Bench", [](Scene& s) {
    for (int i = 0; i < kCount; ++i) s.root().AddChild("waiter").AddComponent<Waiter>();
  });
  SceneManager::LoadScene("Bench");
  Engine::Tick(kFrame);
  Node& root = SceneManager::ActiveScene()->root();
  for (size_t i = 0; i < root.childCount(); ++i) {
    Node& n = *root.child(i);
    n.GetComponent<Waiter>()->Begin();
    // One leg takes 0.5 s, 30 frames at kFrame, so without the loops the timed frames would soon
    // have no tweens to move. The target differs by child: number 5 heads for (100, 5).
    Tweens::Move(n, {100, static_cast<float>(i)}, 0.5f).Ease(Ease::OutQuad).Loops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) Engine::Tick(kFrame);
  // Read before the Reset below, so the counters give what was still running after the last timed
  // frame.
  state.counters["tweens"] = static_cast<double>(Tweens::Count());
  state.counters["sequences"] = static_cast<double>(Sequences::Count());
  Engine::Reset();
}

}  // namespace

BENCHMARK(FrameWithTweensAndWaitingSequences)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
