/*
 * Keeps tweens in a table of reusable slots and advances them once per frame phase. Add fills a
 * slot and returns its index and generation; Step then takes the tween through its delay, Begin,
 * repeated Advance calls and Finish. Whatever ends a tween goes through Retire, which makes its
 * handles stale at once. The data itself is freed only when no BusyScope is open, so callbacks may
 * add, kill or complete tweens while the code that called them still uses that data.
 */
#include "engine/tween/TweenRegistry.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct TweenData {
  std::unique_ptr<TweenTrack> track;
  TweenSettings settings;
  Handle<Node> node;
  bool bound = false;
  std::weak_ptr<void> target;
  bool hasTarget = false;
  // Value of the step counter when the tween was added. One added between steps 7 and 8 carries 7
  // and runs in step 8; one added by a callback during step 8 carries 8 and waits for step 9.
  uint64_t createdStep = 0;
  bool started = false;
  float delayElapsed = 0.0f;
  double position = 0.0;  // seconds played since the delay ended, across loops
  std::shared_ptr<std::optional<TweenEnd>> end;  // made when the tween is awaited; set when it ends
};

struct Slot {
  // Starts at 1 so that a default handle, index 0 with generation 0, does not match the first
  // slot.
  uint32_t generation = 1;
  bool live = false;
  std::unique_ptr<TweenData> data;
};

struct RegistryState {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  std::vector<uint32_t> pendingFree;  // killed while callbacks ran; freed when they are done
  size_t liveCount = 0;
  uint64_t step = 0;
  // Nesting depth of BusyScope; above 0, retired slots keep their data.
  int busy = 0;
};

RegistryState& State() {
  static RegistryState state;
  return state;
}

// Tweens from before an Engine::Reset belong to a torn-down world.
void HookFrameLoop() {
  // Function-local statics subscribe once, on the first Add, and stay subscribed through resets.
  static Subscription step = Engine::OnPhase(FramePhase::Tweens, [] { TweenRegistry::Step(); });
  static Subscription reset = Engine::Resetting().Subscribe([] { TweenRegistry::Clear(); });
}

TweenData* Find(uint32_t index, uint32_t generation) {
  RegistryState& s = State();
  if (index >= s.slots.size()) return nullptr;
  Slot& slot = s.slots[index];
  return slot.live && slot.generation == generation ? slot.data.get() : nullptr;
}

void FreeSlot(uint32_t index) {
  RegistryState& s = State();
  s.slots[index].data.reset();
  s.freeSlots.push_back(index);
}

// Ends a tween without running callbacks. The result is written while the data still exists, and
// the new generation invalidates old handles even if freeing is postponed. A slot that is not live
// is left alone, so it cannot enter the free list twice.
void Retire(uint32_t index, TweenEnd why) {
  RegistryState& s = State();
  Slot& slot = s.slots[index];
  if (!slot.live) return;
  if (slot.data->end) *slot.data->end = why;
  slot.live = false;
  ++slot.generation;
  --s.liveCount;
  if (s.busy > 0) {
    s.pendingFree.push_back(index);
  } else {
    FreeSlot(index);
  }
}

// Callbacks may kill or create tweens; a tween's data is kept until no callback is running.
struct BusyScope {
  BusyScope() { ++State().busy; }
  ~BusyScope() {
    RegistryState& s = State();
    // Scopes nest, for instance when a callback inside Step completes another tween; only the
    // outermost one frees.
    if (--s.busy > 0) return;
    for (uint32_t i : s.pendingFree) FreeSlot(i);
    s.pendingFree.clear();
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
};

bool TargetAlive(const TweenData& d) {
  // The flag tells a tween whose node is gone from one that never had a node; hasTarget does the
  // same for the target.
  if (d.bound && !d.node) return false;
  return !d.hasTarget || !d.target.expired();
}

float Eased(const TweenData& d, float t) {
  const TweenSettings& st = d.settings;
  if (st.curve) return st.curve->Evaluate(t * st.curve->duration());
  return EaseValue(st.ease, t, st.overshoot);
}

// Progress within the current loop at `position`, direction applied.
float LoopProgress(const TweenData& d, double position) {
  const double duration = d.settings.duration;
  const double loop = std::floor(position / duration);
  auto t = static_cast<float>((position - loop * duration) / duration);
  // With a duration of 0.5 and position 0.875, loop is 1 and t is 0.75; Yoyo runs odd loops
  // backwards, giving 0.25.
  if (d.settings.loopType == LoopType::Yoyo && static_cast<int64_t>(loop) % 2 == 1) t = 1.0f - t;
  return t;
}

float FinalProgress(const TweenData& d) {
  // A Yoyo tween with 2 loops ends back at its start value, with 3 at its end value. Endless
  // tweens complete at the end value.
  const bool backwards = d.settings.loopType == LoopType::Yoyo && d.settings.loops > 0 && d.settings.loops % 2 == 0;
  return backwards ? 0.0f : 1.0f;
}

bool Alive(uint32_t index, uint32_t generation) { return Find(index, generation) != nullptr; }

// Returns false when a callback ended the tween.
bool Begin(uint32_t index, uint32_t generation, TweenData& d) {
  // Set before OnStart runs, so a Complete called from there goes straight to Finish instead of
  // beginning again.
  d.started = true;
  d.track->Begin();
  if (d.settings.onStart) d.settings.onStart();
  return Alive(index, generation);
}

// The caller must hold a BusyScope: d is still used after OnUpdate, which may have retired the
// tween.
void Finish(uint32_t index, uint32_t generation, TweenData& d) {
  d.track->Apply(Eased(d, FinalProgress(d)));
  if (d.settings.onUpdate) d.settings.onUpdate();
  if (!Alive(index, generation)) return;
  // Moved out and run after Retire, so inside OnComplete the handle is already inactive and
  // killing it does nothing.
  auto done = std::move(d.settings.onComplete);
  Retire(index, TweenEnd::Completed);
  if (done) done();
}

void Advance(uint32_t index, uint32_t generation, TweenData& d, float dt) {
  if (!d.started) {
    d.delayElapsed += dt;
    if (d.delayElapsed < d.settings.delay) return;
    // With a delay of 0.1 and frames of 0.06, the second frame reaches 0.12 and plays 0.02.
    dt = d.delayElapsed - d.settings.delay;  // the part of the frame after the delay plays
    if (!Begin(index, generation, d)) return;
  }
  d.position += dt;
  const TweenSettings& st = d.settings;
  const bool endless = st.loops < 0;
  // The zero-duration test also protects LoopProgress, which divides by the duration; such a tween
  // finishes in its first step after the delay, even if endless.
  if (st.duration <= 0.0f || (!endless && d.position >= static_cast<double>(st.duration) * st.loops)) {
    Finish(index, generation, d);
    return;
  }
  d.track->Apply(Eased(d, LoopProgress(d, d.position)));
  if (st.onUpdate) st.onUpdate();
}

}  // namespace

Tween TweenRegistry::Add(std::unique_ptr<TweenTrack> track, float duration, Node* node, std::weak_ptr<void> target) {
  HookFrameLoop();
  RegistryState& s = State();
  uint32_t index;
  if (!s.freeSlots.empty()) {
    index = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(s.slots.size());
    s.slots.emplace_back();
  }
  auto data = std::make_unique<TweenData>();
  data->track = std::move(track);
  data->settings.duration = duration;
  data->node = node;
  data->bound = node != nullptr;
  // Read before the move below empties the token.
  data->hasTarget = !target.expired();
  data->target = std::move(target);
  data->createdStep = s.step;
  Slot& slot = s.slots[index];
  slot.data = std::move(data);
  slot.live = true;
  ++s.liveCount;
  return {index, slot.generation};
}

TweenSettings* TweenRegistry::Settings(Tween tween) {
  TweenData* d = Find(tween.index_, tween.generation_);
  return d ? &d->settings : nullptr;
}

void TweenRegistry::Bind(Tween tween, Node& node) {
  if (TweenData* d = Find(tween.index_, tween.generation_)) {
    d->node = &node;
    d->bound = true;
  }
}

bool TweenRegistry::IsActive(Tween tween) { return Find(tween.index_, tween.generation_) != nullptr; }

std::shared_ptr<const std::optional<TweenEnd>> TweenRegistry::Watch(Tween tween) {
  TweenData* d = Find(tween.index_, tween.generation_);
  if (!d) return nullptr;
  // Created on the first await and shared by later ones.
  if (!d->end) d->end = std::make_shared<std::optional<TweenEnd>>();
  return d->end;
}

bool TweenRegistry::IsStarted(Tween tween) {
  const TweenData* d = Find(tween.index_, tween.generation_);
  return d && d->started;
}

void TweenRegistry::Kill(Tween tween, bool complete) {
  TweenData* d = Find(tween.index_, tween.generation_);
  if (!d) return;
  // A tween whose target is gone is not completed even on request, since applying a value would
  // write to it; it ends as NodeLost, without callbacks.
  if (!complete || !TargetAlive(*d)) {
    Retire(tween.index_, TargetAlive(*d) ? TweenEnd::Killed : TweenEnd::NodeLost);
    return;
  }
  BusyScope busy;
  if (!d->started && !Begin(tween.index_, tween.generation_, *d)) return;
  Finish(tween.index_, tween.generation_, *d);
}

int TweenRegistry::KillBoundTo(const Node& node, bool complete) {
  // Picked first: tweens that completion callbacks add for the same node live on.
  std::vector<Tween> bound;
  RegistryState& s = State();
  for (uint32_t i = 0; i < s.slots.size(); ++i) {
    const Slot& slot = s.slots[i];
    if (slot.live && slot.data->bound && slot.data->node.Get() == &node) bound.push_back({i, slot.generation});
  }
  // A callback may already have ended a later tween in the list; its handle is then stale and Kill
  // skips it.
  for (Tween t : bound) Kill(t, complete);
  return static_cast<int>(bound.size());
}

size_t TweenRegistry::Count() { return State().liveCount; }

void TweenRegistry::Clear() {
  RegistryState& s = State();
  for (uint32_t i = 0; i < s.slots.size(); ++i) Retire(i, TweenEnd::Killed);
}

void TweenRegistry::Step() {
  RegistryState& s = State();
  ++s.step;
  BusyScope busy;
  // Slots appended by callbacks lie beyond this count; the createdStep test covers free slots they
  // refill below it.
  const auto count = static_cast<uint32_t>(s.slots.size());
  for (uint32_t i = 0; i < count; ++i) {
    Slot& slot = s.slots[i];
    if (!slot.live || slot.data->createdStep >= s.step) continue;
    TweenData& d = *slot.data;  // stays put while busy, even if callbacks grow the slot table
    // Copied because slot may dangle once a callback grows the table.
    const uint32_t generation = slot.generation;
    if (!TargetAlive(d)) {
      Retire(i, TweenEnd::NodeLost);
      continue;
    }
    // Skipping here freezes the delay as well as the playback. The node can be dereferenced
    // because TargetAlive has just passed.
    if (d.bound && !d.node->activeInHierarchy()) continue;
    Advance(i, generation, d, d.settings.unscaled ? Time::unscaledDeltaTime : Time::deltaTime);
  }
}

}  // namespace engine
