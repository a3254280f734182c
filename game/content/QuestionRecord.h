// One tab-separated line of question content. The fields are views into the deciphered text of their
// resource, which every record shares, so a record stays valid for as long as anyone holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The deciphered text of one resource and the flat array of every record's fields, in order.
struct RecordText {
  std::string text;
  std::vector<std::string_view> fields;
};

class QuestionRecord {
 public:
  QuestionRecord() = default;
  QuestionRecord(std::shared_ptr<const RecordText> source, uint32_t first, uint32_t count)
      : source_(std::move(source)), first_(first), count_(count) {}

  size_t size() const { return count_; }
  /// Field i counted from 0; an empty view past the last field (short records stay readable).
  std::string_view operator[](size_t i) const { return i < count_ ? source_->fields[first_ + i] : std::string_view(); }
  std::string Text(size_t i) const { return std::string((*this)[i]); }

 private:
  std::shared_ptr<const RecordText> source_;
  uint32_t first_ = 0;
  uint32_t count_ = 0;
};

using QuestionList = std::vector<QuestionRecord>;

}  // namespace game
