// The changes made since the last hand-over, coalesced per key: the last write or delete of a key wins,
// and DeleteAll drops everything before it.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/store/StoreValue.h"

namespace engine {

class StoreBatch {
 public:
  void Set(const std::string& key, const StoreValue& value) { changes_[key] = value; }
  void Delete(const std::string& key) { changes_[key] = std::nullopt; }
  void DeleteAll() {
    changes_.clear();
    clearFirst_ = true;
  }
  /// Applies `later` on top of this batch, as if both had been made in one.
  void Merge(StoreBatch&& later);

  bool empty() const { return changes_.empty() && !clearFirst_; }
  bool clearFirst() const { return clearFirst_; }
  /// Key → new value, or nullopt for a delete.
  const std::unordered_map<std::string, std::optional<StoreValue>>& changes() const { return changes_; }

 private:
  std::unordered_map<std::string, std::optional<StoreValue>> changes_;
  bool clearFirst_ = false;
};

}  // namespace engine
