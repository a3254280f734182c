#include "engine/seq/Sequence.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.parent && !p.root->error) {
    p.root->leaf = p.parent;
    return p.parent;  // resume the awaiting sequence in the same step
  }
  p.root->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.parent = awaiting;
  child.root = awaiting.promise().root;
  child.root->leaf = handle_;
  // The awaiting frame owns the child through this object until it ends; the child runs now.
  return handle_;
}

void Sequence::Reset() {
  if (handle_) {
    handle_.destroy();
    handle_ = nullptr;
  }
}

namespace seq_detail {
void WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
  Sequence::promise_type& p = h.promise();
  p.wait = kind;
  p.waitFrame = Time::frameCount;
  p.until = std::move(until);
  if (kind == WaitKind::Seconds) p.waitUntil = Time::time + seconds;
  if (kind == WaitKind::RealtimeSeconds) p.waitUntil = Time::unscaledTime + seconds;
}
}  // namespace seq_detail

seq_detail::WaitAwaiter Wait(double seconds) { return {WaitKind::Seconds, seconds, {}}; }
seq_detail::WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::RealtimeSeconds, seconds, {}}; }
seq_detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
seq_detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0.0, {}}; }
seq_detail::WaitAwaiter Until(std::function<bool()> condition) { return {WaitKind::Until, 0.0, std::move(condition)}; }
seq_detail::WaitAwaiter UntilThisFrame(std::function<bool()> condition) {
  return {WaitKind::UntilThisFrame, 0.0, std::move(condition)};
}

namespace {

struct Running {
  SequenceId id;
  const void* owner;
  std::weak_ptr<void> ownerAlive;
  std::string name;
  Sequence::Handle root;
  bool stopped = false;
};

struct SchedulerState {
  std::vector<Running> running;
  SequenceId nextId = 1;
  int stepping = 0;  // > 0 while Step runs: removal is deferred to its end
};

SchedulerState& State() {
  static SchedulerState state;
  return state;
}

// The innermost sequence waiting, whose wait decides when the whole chain resumes.
Sequence::promise_type& Leaf(Sequence::Handle root) {
  Sequence::promise_type& r = root.promise();
  return r.leaf ? r.leaf.promise() : r;
}

// Resumes the chain; true when it has ended (finished or failed).
bool Resume(Sequence::Handle root) {
  Sequence::promise_type& r = root.promise();
  Sequence::Handle leaf = r.leaf ? r.leaf : root;
  leaf.promise().wait = WaitKind::None;
  leaf.resume();
  if (r.error) {
    try {
      std::rethrow_exception(r.error);
    } catch (const std::exception& e) {
      Log::Error(std::string("sequence stopped by an exception: ") + e.what());
    } catch (...) {
      Log::Error("sequence stopped by an unknown exception");
    }
    return true;
  }
  return r.finished;
}

bool Due(const Sequence::promise_type& leaf, bool endOfFrame) {
  switch (leaf.wait) {
    case WaitKind::None: return false;
    case WaitKind::EndOfFrame: return endOfFrame && Time::frameCount >= leaf.waitFrame;
    case WaitKind::UntilThisFrame: return !leaf.until || leaf.until();
    default: break;
  }
  if (endOfFrame || Time::frameCount <= leaf.waitFrame) return false;
  switch (leaf.wait) {
    case WaitKind::Seconds: return Time::time >= leaf.waitUntil - 1e-9;
    case WaitKind::RealtimeSeconds: return Time::unscaledTime >= leaf.waitUntil - 1e-9;
    case WaitKind::NextFrame: return true;
    case WaitKind::Until: return !leaf.until || leaf.until();
    default: return false;
  }
}

void DestroyChain(Sequence::Handle root) {
  // Frames of nested sequences are owned by their parents' Sequence objects, so destroying the
  // root frame destroys the whole chain.
  if (root) root.destroy();
}

void Sweep() {
  SchedulerState& s = State();
  if (s.stepping > 0) return;
  std::vector<Running> keep;
  keep.reserve(s.running.size());
  for (auto& e : s.running) {
    if (e.stopped) {
      DestroyChain(e.root);
    } else {
      keep.push_back(std::move(e));
    }
  }
  s.running = std::move(keep);
}

}  // namespace

SequenceId Sequences::Start(const void* owner, std::weak_ptr<void> ownerAlive, Sequence sequence, std::string name) {
  if (!sequence.Valid()) return 0;
  SchedulerState& s = State();
  const SequenceId id = s.nextId++;
  const Sequence::Handle root = sequence.Release();
  // Listed before its first run, so a stop that run asks for (hiding its owner, say) reaches it too.
  s.running.push_back(Running{id, owner, std::move(ownerAlive), std::move(name), root});
  ++s.stepping;
  const bool ended = Resume(root);  // run up to the first wait, as a caller expects
  --s.stepping;
  // Ended, or stopped by its own first run: either way it leaves the list now.
  if (ended || !IsRunning(id)) Stop(id);
  return id;
}

void Sequences::Stop(SequenceId id) {
  for (auto& e : State().running) {
    if (e.id == id) e.stopped = true;
  }
  Sweep();
}

void Sequences::StopOwnedBy(const void* owner) {
  for (auto& e : State().running) {
    if (e.owner == owner) e.stopped = true;
  }
  Sweep();
}

void Sequences::StopNamed(const void* owner, const std::string& name) {
  for (auto& e : State().running) {
    if (e.owner == owner && e.name == name) e.stopped = true;
  }
  Sweep();
}

void Sequences::StopOwnedByPrefix(const void* owner, const std::string& namePrefix) {
  for (auto& e : State().running) {
    if (e.owner == owner && e.name.rfind(namePrefix, 0) == 0) e.stopped = true;
  }
  Sweep();
}

bool Sequences::IsRunning(SequenceId id) {
  return std::any_of(State().running.begin(), State().running.end(),
                     [id](const Running& e) { return e.id == id && !e.stopped; });
}

bool Sequences::HasNamed(const void* owner, const std::string& name) {
  return std::any_of(State().running.begin(), State().running.end(),
                     [&](const Running& e) { return e.owner == owner && e.name == name && !e.stopped; });
}

size_t Sequences::Count() {
  return static_cast<size_t>(std::count_if(State().running.begin(), State().running.end(),
                                           [](const Running& e) { return !e.stopped; }));
}

void Sequences::Step(bool endOfFrame) {
  SchedulerState& s = State();
  ++s.stepping;
  // Sequences started during this step are appended and not stepped again until the next step.
  const size_t count = s.running.size();
  for (size_t i = 0; i < count; ++i) {
    if (s.running[i].stopped) continue;
    if (s.running[i].ownerAlive.expired()) {
      s.running[i].stopped = true;
      continue;
    }
    bool due = false;
    try {
      due = Due(Leaf(s.running[i].root), endOfFrame);
    } catch (const std::exception& e) {
      Log::Error(std::string("sequence stopped: its wait condition threw: ") + e.what());
      s.running[i].stopped = true;
      continue;
    } catch (...) {
      Log::Error("sequence stopped: its wait condition threw");
      s.running[i].stopped = true;
      continue;
    }
    if (due) {
      // Resume may append new sequences (and move the vector), so index again afterwards.
      const bool ended = Resume(s.running[i].root);
      if (ended) s.running[i].stopped = true;
    }
  }
  --s.stepping;
  Sweep();
}

void Sequences::Clear() {
  for (auto& e : State().running) e.stopped = true;
  Sweep();
}

}  // namespace engine
