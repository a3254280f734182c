// Events with subscriptions that end when the Subscription object is destroyed, so a subscriber
// that keeps its Subscription as a member is unsubscribed automatically when it dies.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Cancel();
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Cancel(); }

  void Cancel() {
    if (cancel_) std::exchange(cancel_, nullptr)();
  }
  bool Active() const { return static_cast<bool>(cancel_); }

 private:
  std::function<void()> cancel_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Subscription Subscribe(Handler handler) {
    const int id = state_->nextId++;
    state_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
    std::weak_ptr<State> weak = state_;
    return Subscription([weak, id] {
      if (auto state = weak.lock()) {
        std::erase_if(state->handlers, [id](const Entry& e) { return e.id == id; });
      }
    });
  }

  /// Calls every handler subscribed before the call; handlers removed during it are skipped.
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { state_->alive = false; }

  /// A handler may destroy the event's owner (and the event): the state is kept alive for the call,
  /// and the handlers after it are not called.
  void Emit(Args... args) {
    const std::shared_ptr<State> state = state_;
    const auto snapshot = state->handlers;
    for (const auto& entry : snapshot) {
      if (!state->alive) return;
      const bool stillSubscribed =
          std::any_of(state->handlers.begin(), state->handlers.end(), [&](const Entry& e) { return e.id == entry.id; });
      if (stillSubscribed) (*entry.handler)(args...);
    }
  }

  size_t SubscriberCount() const { return state_->handlers.size(); }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Handler> handler;
  };
  struct State {
    std::vector<Entry> handlers;
    int nextId = 1;
    bool alive = true;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
