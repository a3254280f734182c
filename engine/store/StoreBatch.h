// The changes made since the last hand-over, one per key: a later write or delete of a key replaces its
// change in place, and DeleteAll drops everything before it. A batch does not own its keys: they are
// the store's own copies, which outlive every batch made from them.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {

class StoreBatch {
 public:
  struct Change {
    std::string_view key;
    std::optional<StoreValue> value;  // nullopt: the key is deleted
  };

  /// Appends the change of a key the batch does not hold yet and returns its position for Replace.
  size_t Add(std::string_view key, std::optional<StoreValue> value) {
    changes_.push_back({key, std::move(value)});
    return changes_.size() - 1;
  }
  void Replace(size_t position, std::optional<StoreValue> value) { changes_[position].value = std::move(value); }
  /// The batch holds a change of a durable key (see Store::SetDurableKeys).
  void MarkDurable() { durable_ = true; }
  bool durable() const { return durable_; }
  void DeleteAll() {
    changes_.clear();
    clearFirst_ = true;
  }
  void Reserve(size_t count) { changes_.reserve(count); }
  /// Applies `later` on top of this batch, as if both had been made in one.
  void Merge(StoreBatch&& later);

  bool empty() const { return changes_.empty() && !clearFirst_; }
  bool clearFirst() const { return clearFirst_; }
  /// In the order the keys were first changed; each key once.
  const std::vector<Change>& changes() const { return changes_; }

 private:
  std::vector<Change> changes_;
  bool clearFirst_ = false;
  bool durable_ = false;
};

}  // namespace engine
