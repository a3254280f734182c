/*
 * Turns calls on a handle into lookups in TweenRegistry, which holds the tween itself. The builder
 * methods edit the live tween's settings in place and hand back the same handle for chaining; for
 * a stale handle the lookup yields null and the edit is skipped. Killing, completing and state
 * queries pass straight through.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenRegistry.h"

namespace engine {

Tween::Awaiter Tween::operator co_await() const {
  auto end = TweenRegistry::Watch(*this);
  // A null result makes await_ready true, so the empty wait is never suspended on.
  if (!end) return {nullptr, {}};
  // The predicate holds its own reference to the result, which stays readable after the tween's
  // slot is freed.
  return {end, UntilThisFrame([end] { return end->has_value(); })};
}

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
  if (TweenSettings* s = TweenRegistry::Settings(*this)) {
    s->ease = ease;
    s->overshoot = overshoot;
    // A set curve takes precedence over the named ease, so leaving it would hide the new choice.
    s->curve.reset();
  }
  return *this;
}

Tween Tween::Ease(const AnimationCurve& curve) const {
  if (curve.empty()) {
    Log::Warning("tween: an empty easing curve is ignored");
    return *this;
  }
  if (TweenSettings* s = TweenRegistry::Settings(*this)) s->curve = curve;
  return *this;
}

Tween Tween::Delay(float seconds) const {
  if (TweenSettings* s = TweenRegistry::Settings(*this)) s->delay = seconds;
  return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
  if (TweenSettings* s = TweenRegistry::Settings(*this)) {
    // Maps -5 to -1, 0 to 1, and leaves 3 as 3.
    s->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    s->loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
  if (TweenSettings* s = TweenRegistry::Settings(*this)) s->unscaled = unscaled;
  return *this;
}

Tween Tween::Bind(Node& node) const {
  TweenRegistry::Bind(*this, node);
  return *this;
}

Tween Tween::OnStart(std::function<void()> action) const {
  if (TweenSettings* s = TweenRegistry::Settings(*this)) s->onStart = std::move(action);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  if (TweenSettings* s = TweenRegistry::Settings(*this)) s->onUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> action) const {
  if (TweenSettings* s = TweenRegistry::Settings(*this)) s->onComplete = std::move(action);
  return *this;
}

void Tween::Kill(bool complete) const { TweenRegistry::Kill(*this, complete); }

void Tween::Complete() const { TweenRegistry::Kill(*this, true); }

bool Tween::IsActive() const { return TweenRegistry::IsActive(*this); }

bool Tween::IsStarted() const { return TweenRegistry::IsStarted(*this); }

}  // namespace engine
