/*
 * Keeps each component's hooks paired and in order, and builds timed calls on top of sequences.
 * SetEnabled hands over to ComponentLifecycle::Refresh, which compares the wanted state with
 * enableNotified_ and calls a hook only on a change. Invokes are sequences with a tagged name, so
 * whatever stops a component's sequences also cancels them.
 */
#include "engine/scene/Component.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Repeats are scheduled from the first call's due time, so they do not drift by a frame each.
Sequence DelayedCall(double delay, double interval, std::function<void()> action) {
  // With a delay of 1, an interval of 0.5 and frames of 0.3, the first call comes at 1.2, but the
  // next is due at 1.5 and not at 1.7.
  double due = Time::time + delay;
  co_await Until([due] { return Time::time >= due - 1e-9; });
  action();
  while (interval >= 0.0) {
    due += interval;
    co_await Until([due] { return Time::time >= due - 1e-9; });
    action();
  }
}

// The prefix keeps invokes apart from sequences started under the same plain name and lets
// CancelInvoke() find them all.
std::string InvokeTag(const std::string& name) { return "invoke:" + name; }

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (node_) ComponentLifecycle::Refresh(*this, node_->IsLive() && node_->activeInHierarchy());
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && node_ && node_->IsLive() && node_->activeInHierarchy();
}

SequenceId Component::StartSequence(Sequence sequence, std::string name) {
  if (!isActiveAndEnabled()) return 0;  // like its engine model: a hidden component cannot start one
  return Sequences::Start(this, AliveToken(), std::move(sequence), std::move(name));
}

void Component::Invoke(const std::string& name, double seconds, std::function<void()> action) {
  StartSequence(DelayedCall(seconds, -1.0, std::move(action)), InvokeTag(name));
}

void Component::InvokeRepeating(const std::string& name, double delay, double interval,
                                std::function<void()> action) {
  // A negative interval means a single call to DelayedCall, so it is raised to 0 here.
  StartSequence(DelayedCall(delay, interval < 0.0 ? 0.0 : interval, std::move(action)), InvokeTag(name));
}

void Component::CancelInvoke(const std::string& name) { Sequences::StopNamed(this, InvokeTag(name)); }

void Component::CancelInvoke() {
  Sequences::StopOwnedByPrefix(this, "invoke:");
}

bool Component::IsInvoking(const std::string& name) const { return Sequences::HasNamed(this, InvokeTag(name)); }

void ComponentLifecycle::Refresh(Component& c, bool nodeOn) {
  if (c.destroyed_) return;
  if (nodeOn && !c.awake_) {
    c.awake_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may itself have disabled or destroyed the component or switched
  // its node off.
  const bool on = nodeOn && c.enabled_ && !c.destroyed_ && c.node_->activeInHierarchy() && c.node_->IsLive();
  if (on && !c.enableNotified_) {
    // The flag changes before the hook runs, so a Refresh triggered from inside OnEnable does not
    // call it again.
    c.enableNotified_ = true;
    c.OnEnable();
  } else if (!on && c.enableNotified_) {
    c.enableNotified_ = false;
    Sequences::StopOwnedBy(&c);
    c.OnDisable();
  }
}

void ComponentLifecycle::RunStart(Component& c) {
  c.started_ = true;
  c.Start();
}

void ComponentLifecycle::RunDestroy(Component& c) {
  if (c.destroyed_) return;
  if (c.enableNotified_) {
    c.enableNotified_ = false;
    Sequences::StopOwnedBy(&c);
    c.OnDisable();
  }
  // Stops once more because destroyed_ is still false during OnDisable, which could therefore have
  // started a new sequence.
  Sequences::StopOwnedBy(&c);
  c.destroyed_ = true;
  // A component that never woke up gets no OnDestroy.
  if (c.awake_) c.OnDestroy();
}

}  // namespace engine
