// One tab-separated line of question content. The fields are pieces of the deciphered text of their
// resource, which every record shares, so a record stays valid for as long as anyone holds it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/ByteBuffer.h"

namespace game {

/// The deciphered text of one resource and where every record's fields end, in order (4 bytes a field:
/// a field starts one past the end of the one before it in its record).
struct RecordText {
  engine::ByteBuffer text;
  std::vector<uint32_t> ends;
};

class QuestionRecord {
 public:
  QuestionRecord() = default;
  /// The record whose first field starts at `start` and whose `count` fields end at ends[first...].
  QuestionRecord(std::shared_ptr<const RecordText> source, uint32_t start, uint32_t first, uint32_t count)
      : source_(std::move(source)), start_(start), first_(first), count_(count) {}

  size_t size() const { return count_; }
  /// Field i counted from 0; an empty view past the last field (short records stay readable).
  std::string_view operator[](size_t i) const {
    if (i >= count_) return {};
    const uint32_t* ends = source_->ends.data() + first_;
    const uint32_t begin = i == 0 ? start_ : ends[i - 1] + 1;
    return source_->text.view().substr(begin, ends[i] - begin);
  }
  std::string Text(size_t i) const { return std::string((*this)[i]); }

 private:
  std::shared_ptr<const RecordText> source_;
  uint32_t start_ = 0;
  uint32_t first_ = 0;
  uint32_t count_ = 0;
};

using QuestionList = std::vector<QuestionRecord>;

}  // namespace game
