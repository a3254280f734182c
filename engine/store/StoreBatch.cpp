#include "engine/store/StoreBatch.h"

#include <unordered_map>
#include <utility>

namespace engine {

void StoreBatch::Merge(StoreBatch&& later) {
  const bool durable = durable_ || later.durable_;
  if (later.clearFirst_ || empty()) {
    *this = std::move(later);
    durable_ = durable;
    return;
  }
  durable_ = durable;
  // Runs on the writer thread, only when batches queued up behind a slow or failed commit.
  std::unordered_map<std::string_view, size_t> positions;
  positions.reserve(changes_.size());
  for (size_t i = 0; i < changes_.size(); ++i) positions.emplace(changes_[i].key, i);
  for (auto& change : later.changes_) {
    if (const auto it = positions.find(change.key); it != positions.end()) {
      changes_[it->second].value = std::move(change.value);
    } else {
      changes_.push_back(std::move(change));
    }
  }
}

}  // namespace engine
