// Events waiting for upload, one JSON object per line, kept in segments in the data folder. New events
// are appended to the file itself and flushed at once, so a crash loses at most the line being written;
// once the file passes a segment's size it is closed under a numbered name ("<file>.0000000007") and a
// new one begins. Sent events leave by moving a cursor kept in "<file>.cursor"; a segment whose events
// are all sent is deleted. Past the size cap the oldest segments are dropped, their events counted and
// logged off the main thread. Start-up only lists the segments and a batch reads only itself, so a large
// backlog costs the main thread next to nothing. One writer: the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class EventOutbox {
 public:
  struct Limits {
    uint64_t segmentBytes = 256u << 10;
    /// Segments are dropped, oldest first, while all of them together hold more than this.
    uint64_t maxBytes = 16u << 20;
  };
  /// Lines read from one segment, and where they end in it.
  struct Batch {
    std::vector<std::string> lines;
    uint64_t segment = 0;
    uint64_t end = 0;
  };

  explicit EventOutbox(std::filesystem::path file);
  EventOutbox(std::filesystem::path file, Limits limits);
  ~EventOutbox();
  EventOutbox(const EventOutbox&) = delete;
  EventOutbox& operator=(const EventOutbox&) = delete;

  const std::filesystem::path& file() const { return file_; }
  /// Appends one line; false (logged) when the file cannot be written.
  bool Append(const nlohmann::json& event);
  /// Up to `max` of the oldest unsent lines, as written (a line torn by a crash is returned too).
  Batch ReadBatch(size_t max) const;
  /// Marks the batch sent; false (nothing changes) when the cursor cannot be stored.
  bool Consume(const Batch& batch);
  /// Every unsent line, oldest first; reads every segment (tests and tools).
  std::vector<std::string> Lines() const;
  size_t Count() const { return Lines().size(); }
  /// Marks the oldest `count` lines sent; false when the cursor cannot be stored.
  bool RemoveFirst(size_t count);
  /// Bytes held by all segments, sent lines of the oldest included.
  uint64_t bytes() const;

 private:
  struct Segment {
    uint64_t number;
    uint64_t bytes;
  };
  struct Cursor {
    uint64_t segment = 0;
    uint64_t offset = 0;
  };
  struct Drop {
    std::filesystem::path path;
    uint64_t from;
  };

  /// The file of a segment: the file itself for the open one.
  std::filesystem::path SegmentPath(uint64_t number) const;
  std::filesystem::path ClosedPath(uint64_t number) const;
  uint64_t SegmentBytes(uint64_t number) const;
  void Roll();
  void EnforceCap();
  bool StoreCursor(Cursor cursor);
  /// Deletes closed segments the cursor has passed, and moves it past a closed one it has finished.
  void DeleteSent();

  std::filesystem::path file_;
  Limits limits_;
  std::deque<Segment> closed_;
  /// The number the file itself gets when it is closed.
  uint64_t next_ = 1;
  uint64_t activeBytes_ = 0;
  Cursor cursor_;
  /// The file ends in a torn line: the next append starts a fresh line first.
  bool startNewLine_ = false;
  std::thread dropper_;
};

}  // namespace engine
