// Frame-stepped sequences written as C++20 coroutines. A sequence is owned by a component (or any
// owner with a lifetime token) and dies with it; the scheduler resumes it once per frame at most,
// when its current wait is over.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, RealtimeSeconds, NextFrame, EndOfFrame, Until, UntilThisFrame };

class Sequence {
 public:
  struct promise_type {
    std::coroutine_handle<promise_type> parent;  // the sequence awaiting this one, if any
    promise_type* root = this;
    std::coroutine_handle<promise_type> leaf;    // root only: the innermost running sequence
    WaitKind wait = WaitKind::None;
    double waitUntil = 0.0;
    int64_t waitFrame = 0;  // frame in which the wait began
    std::function<bool()> until;
    bool finished = false;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { root->error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  /// Awaiting a sequence runs it as a nested step: the awaiting one resumes when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, nullptr); }

 private:
  void Reset();
  Handle handle_;
};

namespace seq_detail {
struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0.0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace seq_detail

/// Waits this many seconds of scaled time (at least until the next frame).
seq_detail::WaitAwaiter Wait(double seconds);
/// Waits this many seconds of unscaled time (at least until the next frame).
seq_detail::WaitAwaiter WaitRealtime(double seconds);
/// Resumes in the next frame's sequence step.
seq_detail::WaitAwaiter NextFrame();
/// Resumes at the end of the current frame, after LateUpdate and before destruction and drawing.
seq_detail::WaitAwaiter EndOfFrame();
/// Resumes at the first sequence step (from the next frame on) at which `condition` holds.
seq_detail::WaitAwaiter Until(std::function<bool()> condition);
/// Like Until, but also looked at in the end-of-frame step: what the frame's tweens did resumes the
/// sequence in that same frame, where a completion callback would have run.
seq_detail::WaitAwaiter UntilThisFrame(std::function<bool()> condition);

using SequenceId = uint64_t;

/// Runs every sequence. The frame loop calls Step for the sequence step and for the end of frame.
class Sequences {
 public:
  /// Runs `sequence` at once up to its first wait; it is stopped when `ownerAlive` expires.
  static SequenceId Start(const void* owner, std::weak_ptr<void> ownerAlive, Sequence sequence,
                          std::string name = {});
  static void Stop(SequenceId id);
  /// Stops every sequence of the owner, or only those with the given name.
  static void StopOwnedBy(const void* owner);
  static void StopNamed(const void* owner, const std::string& name);
  static void StopOwnedByPrefix(const void* owner, const std::string& namePrefix);
  static bool IsRunning(SequenceId id);
  static bool HasNamed(const void* owner, const std::string& name);
  static size_t Count();
  /// `endOfFrame` false: the sequence step after Update; true: the end-of-frame step.
  static void Step(bool endOfFrame);
  static void Clear();
};

}  // namespace engine
