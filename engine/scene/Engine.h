// The frame loop. One Tick(dt) runs its steps in this order (Engine.cpp lists them the same way):
//   window events → input → HTTP delivery → pending Starts → FixedUpdate steps → Update → sequences →
//   tweens → LateUpdate → end of frame (end-of-frame waits) → destroys (deferred) → scene change →
//   store hand-over (FrameEnd) → render.
// Subsystems above the scene layer own a phase of their own and join it with OnPhase, so the order
// does not depend on which of them was used first. Engine::Reset tells them through Resetting().
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

enum class FramePhase {
  WindowEvents, Input, HttpDelivery, Update, Sequences, Tweens, LateUpdate, EndOfFrame, Destroy, SceneChange,
  FrameEnd, Render
};

class Engine {
 public:
  static void Tick(float unscaledDt);

  /// Runs `step` in the given phase of every frame while the subscription lives.
  [[nodiscard]] static Subscription OnPhase(FramePhase phase, std::function<void()> step);

  /// Platform notices: delivered to every live component, then to the events below.
  static void SetPaused(bool paused);
  static void SetFocused(bool focused);
  static bool isPaused();
  static Event<bool>& PauseChanged();
  static Event<bool>& FocusChanged();

  /// Asks the run loop to stop after this frame; Quitting fires once.
  static void RequestQuit();
  static bool quitRequested();
  static Event<>& Quitting();

  /// Live components of the persistent and the active scene, in hierarchy order.
  static std::vector<Handle<Component>> LiveComponents();

  /// Queues destruction for the Destroy phase (used by Node::Destroy).
  static void QueueDestroy(Node* node);
  static void QueueDestroy(Component* component);
  static void RunDeferredDestroys();

  /// Tears everything down and resets time: a clean slate for the next test. Subsystems with state of
  /// their own (tweens, queued input, HTTP requests) drop it in Resetting(), after the scenes are gone.
  static void Reset();
  static Event<>& Resetting();
};

}  // namespace engine
