// A heap block of bytes that is not zero-filled when made: for file contents that a read overwrites
// at once (a std::string or vector would first write zeros over all of it).
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace engine {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  /// `size` bytes of unspecified content; empty (and !ok()) when the memory is not there.
  explicit ByteBuffer(size_t size) : data_(static_cast<char*>(std::malloc(size == 0 ? 1 : size))), size_(data_ ? size : 0) {}

  bool ok() const { return data_ != nullptr; }
  char* data() { return data_.get(); }
  const char* data() const { return data_.get(); }
  size_t size() const { return size_; }
  std::span<char> span() { return {data_.get(), size_}; }
  std::string_view view() const { return {data_.get(), size_}; }
  /// Keeps the first `size` bytes and gives the rest back; the bytes may move.
  void Shrink(size_t size) {
    if (size >= size_) return;
    if (void* smaller = std::realloc(data_.get(), size == 0 ? 1 : size)) {
      data_.release();
      data_.reset(static_cast<char*>(smaller));
    }
    size_ = size;
  }

 private:
  struct Free {
    void operator()(char* p) const { std::free(p); }
  };
  std::unique_ptr<char, Free> data_;
  size_t size_ = 0;
};

}  // namespace engine
