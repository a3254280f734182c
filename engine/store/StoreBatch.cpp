/*
 * Folds a newer batch into an older one.
 */
#include "engine/store/StoreBatch.h"

#include <utility>

namespace engine {

void StoreBatch::Merge(StoreBatch&& later) {
  if (later.clearFirst_ || empty()) {
    *this = std::move(later);
    return;
  }
  // Here later.clearFirst_ is false, so this batch's own flag stays.
  for (auto& [key, change] : later.changes_) changes_[key] = std::move(change);
}

}  // namespace engine
