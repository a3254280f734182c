// The one place that calls component hooks, so their order is decided in the scene code only.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class ComponentLifecycle {
 public:
  /// Brings a component in line with whether its node is live and active: Awake, OnEnable, OnDisable.
  static void Refresh(Component& c, bool nodeOn);
  static void RunStart(Component& c);
  static void RunFixedUpdate(Component& c) { c.FixedUpdate(); }
  static void RunUpdate(Component& c) { c.Update(); }
  static void RunLateUpdate(Component& c) { c.LateUpdate(); }
  /// OnDisable (when enabled) then OnDestroy; the component is dead for lookups afterwards.
  static void RunDestroy(Component& c);
  static void NotifyPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
  static void NotifyFocus(Component& c, bool focused) { c.OnApplicationFocus(focused); }
  static bool NeedsStart(const Component& c) { return !c.started_; }
  static bool IsDestroyed(const Component& c) { return c.destroyed_; }
};

}  // namespace engine
