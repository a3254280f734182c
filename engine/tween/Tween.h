// A lightweight handle to a running tween: an index and a generation. Once the tween has ended or
// been killed the handle reads as inactive and every call on it does nothing, so game code may keep
// handles in fields and use them at any time.
//
// Builder calls return the handle again, so a tween is set up in one expression:
//   Tweens::Scale(node, 1.0f, 0.3f).Ease(Ease::OutBack).Delay(0.1f).OnComplete([&] { ... });
// A sequence may also wait for it, so that a chained flow reads top to bottom:
//   const Tween out = Tweens::Fade(group, 0.0f, 0.3f);
//   if (co_await out == TweenEnd::Completed) Next();
// Keep the awaited tween in a local: with GCC 12, awaiting a builder call's result inside a condition
// produced a sequence whose body never ran.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/tween/AnimationCurve.h"
#include "engine/seq/Sequence.h"
#include "engine/tween/Ease.h"

namespace engine {

class Node;

enum class LoopType {
  /// Every loop runs from the start value to the end value.
  Restart,
  /// Loops alternate direction; each direction counts as one loop.
  Yoyo,
};

/// How an awaited tween ended.
enum class TweenEnd {
  /// Reached its final value (also through Complete or Kill(true)).
  Completed,
  /// Stopped where it was by Kill, or dropped by Tweens::Clear or Engine::Reset.
  Killed,
  /// Its node or target component went away.
  NodeLost,
};

class Tween {
 public:
  Tween() = default;

  /// Default: OutQuad.
  Tween Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
  /// A custom curve as the easing: progress t in [0, 1] maps to the curve's time t × curve.duration().
  Tween Ease(const AnimationCurve& curve) const;
  /// Seconds before the tween starts; it happens once, before the first loop.
  Tween Delay(float seconds) const;
  /// Total loops (1 = play once, 0 counts as 1), any negative count = endless.
  Tween Loops(int count, LoopType type = LoopType::Restart) const;
  /// true: runs on unscaled time, unaffected by Time::timeScale.
  Tween SetUpdate(bool unscaled) const;
  /// Ties a getter/setter tween to a node: it dies with the node and pauses while it is inactive.
  Tween Bind(Node& node) const;

  /// When the delay is over, after the start value was read and before the first value is applied.
  Tween OnStart(std::function<void()> action) const;
  /// After every step's value, the final one included.
  Tween OnUpdate(std::function<void()> action) const;
  /// After the final value is applied; not when the tween is killed.
  Tween OnComplete(std::function<void()> action) const;

  /// Stops the tween where it is; Kill(true) completes it instead.
  void Kill(bool complete = false) const;
  /// Jumps to the final value (starting the tween first if its delay is not over) and fires OnComplete.
  /// An endless tween ends at the end of a forward loop.
  void Complete() const;

  bool IsActive() const;
  /// Whether the delay is over.
  bool IsStarted() const;

  bool operator==(const Tween&) const = default;

  struct Awaiter {
    std::shared_ptr<const std::optional<TweenEnd>> end;
    seq_detail::WaitAwaiter wait;
    bool await_ready() const noexcept { return !end || end->has_value(); }
    void await_suspend(Sequence::Handle h) noexcept { wait.await_suspend(h); }
    TweenEnd await_resume() const noexcept { return end ? end->value_or(TweenEnd::Killed) : TweenEnd::Killed; }
  };
  /// In a sequence, `co_await tween` resumes at the end of the frame in which the tween ended (where its
  /// OnComplete ran), and says how. While its node is hidden the tween stands still, and so does the sequence. A handle that names
  /// no live tween any more resumes at once, as Killed: how it ended is no longer known.
  Awaiter operator co_await() const;

 private:
  friend class TweenRegistry;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 is never a live generation
};

}  // namespace engine
