// The frame loop. One Tick(dt) runs, in order:
//   Input → pending Starts → FixedUpdate steps → Update → Sequences → Tweens → LateUpdate → EndOfFrame (end-of-frame
//   waits) → Destroy (deferred destroys) → SceneChange → FrameEnd (store batching) → Render.
// Subsystems above the scene layer hook into their phase with OnPhase.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

enum class FramePhase { Input, Update, Sequences, Tweens, LateUpdate, EndOfFrame, Destroy, SceneChange, FrameEnd, Render };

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

  /// Tears everything down and resets time: a clean slate for the next test.
  static void Reset();
};

}  // namespace engine
