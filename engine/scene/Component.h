// Behaviour attached to a node. The frame loop calls the hooks:
//   Awake      once, when the component first becomes live (its node active in a live scene)
//   OnEnable   each time it becomes active and enabled (right after Awake the first time)
//   Start      once, before its first Update
//   FixedUpdate  once per fixed step (Time::fixedDeltaTime of scaled time), before Update
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled; its sequences stop then
//   OnDestroy  once, when destroyed (after OnDisable if it was enabled)
//   OnApplicationFocus / OnApplicationPause   platform notices, to every live component
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Lifetime.h"
#include "engine/seq/Sequence.h"

namespace engine {

class Node;

class Component : public Lifetime {
 public:
  Component() = default;
  virtual ~Component() = default;

  Node& node() const { return *node_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool isAwake() const { return awake_; }

  /// Starts a sequence owned by this component; it runs at once up to its first wait.
  SequenceId StartSequence(Sequence sequence, std::string name = {});
  void StopSequence(SequenceId id) { Sequences::Stop(id); }
  void StopSequence(const std::string& name) { Sequences::StopNamed(this, name); }
  void StopAllSequences() { Sequences::StopOwnedBy(this); }

  /// Calls `action` after `seconds` of scaled time, unless cancelled or the component is disabled first.
  void Invoke(const std::string& name, double seconds, std::function<void()> action);
  /// Calls `action` after `delay` and then every `interval` seconds.
  void InvokeRepeating(const std::string& name, double delay, double interval, std::function<void()> action);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  template <class T>
  T* GetComponent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

 private:
  friend class Node;
  friend class ComponentLifecycle;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // OnEnable was called and OnDisable not yet
  bool destroyed_ = false;
};

}  // namespace engine
