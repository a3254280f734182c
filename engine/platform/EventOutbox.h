// Events waiting for upload, one JSON object per line in a file of the data folder. New events are
// appended and flushed at once, so a crash loses at most the line being written; sent events leave
// only by rewriting the file through a temporary one renamed over it. One writer: the main thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class EventOutbox {
 public:
  explicit EventOutbox(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }
  /// Appends one line; false (logged) when the file cannot be written.
  bool Append(const nlohmann::json& event);
  /// The stored lines, oldest first, as written (a line torn by a crash is returned too).
  std::vector<std::string> Lines() const;
  size_t Count() const { return Lines().size(); }
  /// Removes the oldest `count` lines; false (nothing removed) when the file cannot be rewritten.
  bool RemoveFirst(size_t count);

 private:
  std::filesystem::path file_;
  /// The file ends in a torn line: the next append starts a fresh line first.
  bool startNewLine_ = false;
};

}  // namespace engine
