// A liveness token for objects that others may hold weakly (nodes, components): a Handle to a dead
// object reads as null instead of dangling.
#pragma once

#include <memory>

namespace engine {

class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  std::weak_ptr<void> AliveToken() const { return alive_; }

 private:
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object) : object_(object), alive_(object ? object->AliveToken() : std::weak_ptr<void>()) {}  // NOLINT
  T* Get() const { return alive_.expired() ? nullptr : object_; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return Get() == o.Get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> alive_;
};

}  // namespace engine
