#pragma once

#include <chrono>

namespace engine {

/// The store's waits: a commit waits this long for another connection's write lock, and a batch that
/// failed waits this long before the writer tries it again by itself.
struct StoreTimings {
  std::chrono::milliseconds busyTimeout{2000};
  std::chrono::milliseconds retryInterval{1000};
};

}  // namespace engine
