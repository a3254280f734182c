/*
 * Drives the game one frame at a time, mixing component hooks with the subscribers of each phase
 * in a fixed order. A single shared state holds the phase events, destroy queues, flags and
 * platform notices. Hooks run over lists of handles and each entry is looked up again just before
 * its call, because an earlier hook may have changed or removed it. Destruction is queued and
 * normally carried out late in the frame, so objects stay valid while hooks run.
 */
#include "engine/scene/Engine.h"

#include <map>

#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

struct EngineState {
  std::map<FramePhase, Event<>> phases;
  std::vector<Handle<Node>> destroyNodes;
  std::vector<Handle<Component>> destroyComponents;
  bool paused = false;
  bool quitRequested = false;
  Event<bool> pauseChanged;
  Event<bool> focusChanged;
  Event<> quitting;
  Event<> resetting;
};

EngineState& State() {
  static EngineState state;
  return state;
}

// Walks depth first, a node's own components before its children's. An inactive node cuts off its
// whole subtree, and disabled components are left out.
void Collect(Node& node, std::vector<Handle<Component>>& out) {
  if (!node.activeSelf()) return;
  for (size_t i = 0; i < node.componentCount(); ++i) {
    Component* c = node.component(i);
    if (c->isActiveAndEnabled()) out.emplace_back(c);
  }
  for (size_t i = 0; i < node.childCount(); ++i) Collect(*node.child(i), out);
}

void RunPhase(FramePhase phase) { State().phases[phase].Emit(); }

}  // namespace

std::vector<Handle<Component>> Engine::LiveComponents() {
  std::vector<Handle<Component>> out;
  // Persistent components come first, so their hooks run before those of the active scene.
  Collect(SceneManager::PersistentScene().root(), out);
  if (Scene* active = SceneManager::ActiveScene()) Collect(active->root(), out);
  return out;
}

namespace {

// Asked again before every call: a hook earlier in the list may have disabled or destroyed this
// component. One whose Start is still pending is held back.
bool Runs(const Component* c) { return c && c->isActiveAndEnabled() && !ComponentLifecycle::NeedsStart(*c); }

void BeginFrame(float unscaledDt) {
  Time::BeginFrame(unscaledDt);
  WallClock::Advance(unscaledDt);
}

// Every pending Start runs before any Update of the frame.
void RunStarts(const std::vector<Handle<Component>>& components) {
  // A component added by a Start is not in this list, so its own Start waits for the next frame.
  for (auto& h : components) {
    if (Component* c = h.Get(); c && c->isActiveAndEnabled() && ComponentLifecycle::NeedsStart(*c)) {
      ComponentLifecycle::RunStart(*c);
    }
  }
}

void RunFixedSteps(const std::vector<Handle<Component>>& components) {
  Time::fixedAccumulator += Time::deltaTime;
  // With a step of 0.02 and a frame of 0.05, two steps run and 0.01 carries over. The small
  // tolerance stops rounding from delaying a step that is due, and the test for a positive step
  // prevents an endless loop at zero.
  while (Time::fixedDeltaTime > 0.0f && Time::fixedAccumulator >= Time::fixedDeltaTime - 1e-7) {
    Time::fixedAccumulator -= Time::fixedDeltaTime;
    for (auto& h : components) {
      if (Component* c = h.Get(); Runs(c)) ComponentLifecycle::RunFixedUpdate(*c);
    }
  }
}

void RunUpdates(const std::vector<Handle<Component>>& components) {
  for (auto& h : components) {
    if (Component* c = h.Get(); Runs(c)) ComponentLifecycle::RunUpdate(*c);
  }
  RunPhase(FramePhase::Update);
}

void RunSequences() {
  Sequences::Step(false);
  RunPhase(FramePhase::Sequences);
}

// Taken again: Updates and sequences may have added or shown components.
void RunLateUpdates() {
  // Components created this frame have not had Start and are skipped by Runs; those started
  // earlier and switched on since the first list do get their LateUpdate.
  for (auto& h : Engine::LiveComponents()) {
    if (Component* c = h.Get(); Runs(c)) ComponentLifecycle::RunLateUpdate(*c);
  }
  RunPhase(FramePhase::LateUpdate);
}

void RunEndOfFrame() {
  Sequences::Step(true);
  RunPhase(FramePhase::EndOfFrame);
}

void RunDestroys() {
  Engine::RunDeferredDestroys();
  RunPhase(FramePhase::Destroy);
}

void RunSceneChange() {
  SceneManager::ApplyPendingLoads();
  RunPhase(FramePhase::SceneChange);
}

}  // namespace

void Engine::Tick(float unscaledDt) {
  BeginFrame(unscaledDt);
  RunPhase(FramePhase::WindowEvents);
  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::HttpDelivery);
  // Taken after input and HTTP delivery, so components those handlers create can start and update
  // in this same frame.
  const auto components = LiveComponents();
  RunStarts(components);
  RunFixedSteps(components);
  RunUpdates(components);
  RunSequences();
  RunPhase(FramePhase::Tweens);
  RunLateUpdates();
  RunEndOfFrame();
  RunDestroys();
  RunSceneChange();
  RunPhase(FramePhase::FrameEnd);  // the store hands its batch to the writer
  RunPhase(FramePhase::Render);
}

Subscription Engine::OnPhase(FramePhase phase, std::function<void()> step) {
  return State().phases[phase].Subscribe([step = std::move(step)] { step(); });
}

// Queued as handles, so an object already gone when the queue is drained reads as null and is
// skipped.
void Engine::QueueDestroy(Node* node) { State().destroyNodes.emplace_back(node); }

void Engine::QueueDestroy(Component* component) { State().destroyComponents.emplace_back(component); }

void Engine::RunDeferredDestroys() {
  EngineState& s = State();
  // OnDestroy may queue more destroys; they run in the same pass.
  while (!s.destroyNodes.empty() || !s.destroyComponents.empty()) {
    // The queue is moved out because hooks may append to it during the loop, which would
    // invalidate the iteration. The clear puts the moved-from vector in a known state.
    auto components = std::move(s.destroyComponents);
    s.destroyComponents.clear();
    for (auto& h : components) {
      if (Component* c = h.Get()) {
        ComponentLifecycle::RunDestroy(*c);
        Node& owner = c->node();
        // The position is looked up only after RunDestroy, since OnDestroy may itself have changed
        // the node's component list.
        for (size_t i = 0; i < owner.componentCount(); ++i) {
          if (owner.component(i) == c) {
            owner.components_.erase(owner.components_.begin() + static_cast<long>(i));
            break;
          }
        }
      }
    }
    auto nodes = std::move(s.destroyNodes);
    s.destroyNodes.clear();
    for (auto& h : nodes) {
      Node* n = h.Get();
      if (!n) continue;
      // Teardown happens while the node is still attached. A node without a parent is torn down
      // but not freed here.
      n->TearDown();
      if (n->parent()) {
        n->DetachFromParent();  // the returned owner frees the subtree here
      }
    }
  }
}

void Engine::SetPaused(bool paused) {
  // Set before the hooks run, so isPaused() already gives the new value inside them. Repeating the
  // same value notifies everyone again.
  State().paused = paused;
  for (auto& h : LiveComponents()) {
    if (Component* c = h.Get()) ComponentLifecycle::NotifyPause(*c, paused);
  }
  State().pauseChanged.Emit(paused);
}

void Engine::SetFocused(bool focused) {
  for (auto& h : LiveComponents()) {
    if (Component* c = h.Get()) ComponentLifecycle::NotifyFocus(*c, focused);
  }
  State().focusChanged.Emit(focused);
}

bool Engine::isPaused() { return State().paused; }
Event<bool>& Engine::PauseChanged() { return State().pauseChanged; }
Event<bool>& Engine::FocusChanged() { return State().focusChanged; }

void Engine::RequestQuit() {
  EngineState& s = State();
  if (s.quitRequested) return;
  // Set before the event, so a handler that calls RequestQuit again returns at once instead of
  // recursing.
  s.quitRequested = true;
  s.quitting.Emit();
}

bool Engine::quitRequested() { return State().quitRequested; }
Event<>& Engine::Quitting() { return State().quitting; }

void Engine::Reset() {
  EngineState& s = State();
  // Scenes go first because their teardown can still queue destroys or start sequences, which the
  // next lines drop. Phase subscriptions and event listeners are kept. Resetting fires last, when
  // subscribers already see cleared flags and reset time.
  SceneManager::UnloadAll();
  Sequences::Clear();
  s.destroyNodes.clear();
  s.destroyComponents.clear();
  s.paused = false;
  s.quitRequested = false;
  Time::Reset();
  s.resetting.Emit();
}

Event<>& Engine::Resetting() { return State().resetting; }

}  // namespace engine
