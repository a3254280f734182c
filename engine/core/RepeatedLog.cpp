#include "engine/core/RepeatedLog.h"

#include "engine/core/Log.h"

namespace engine {

void RepeatedLog::Failed(std::string_view message) {
  std::lock_guard lock(mutex_);
  if (message != last_) {
    last_ = message;
    count_ = 0;
    nextLogged_ = 1;
  }
  ++count_;
  if (count_ < nextLogged_) return;
  // Ten times further each time: a failure that lasts a whole game still gives a handful of lines.
  nextLogged_ *= 10;
  if (count_ == 1) {
    Log::Error(message);
  } else {
    Log::Error(std::string(message) + " (" + std::to_string(count_) + " times so far)");
  }
}

uint64_t RepeatedLog::Succeeded(std::string_view recovered) {
  std::lock_guard lock(mutex_);
  const uint64_t count = count_;
  if (count > 0) Log::Info(std::string(recovered) + " after " + std::to_string(count) + " failures");
  last_.clear();
  count_ = 0;
  nextLogged_ = 1;
  return count;
}

uint64_t RepeatedLog::failures() const {
  std::lock_guard lock(mutex_);
  return count_;
}

}  // namespace engine
