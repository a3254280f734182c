/*
 * Keeps unsent events in numbered segment files and tracks how far they have been sent. The
 * constructor rebuilds its state from the folder listing and the cursor file. Append writes to the
 * open file, which already owns the number next_; Roll renames it to that number, so a cursor
 * pointing into it stays valid. ReadBatch looks without moving anything, and Consume then stores
 * the new cursor before DeleteSent removes finished segments. All of this state belongs to the
 * calling thread; the dropper thread works on paths and offsets handed over to it.
 */
#include "engine/platform/EventOutbox.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr size_t kReadChunk = 64u << 10;
// ClosedPath pads to this width and SegmentNumber accepts exactly this width, so both must change
// together. Ten digits cannot overflow the uint64_t they are parsed into.
constexpr size_t kNumberDigits = 10;

/// The segment number of "<stem>.<digits>", or 0 for any other name.
uint64_t SegmentNumber(const std::string& name, const std::string& stem) {
  // With the stem "events", "events.0000000007" gives 7, while "events.cursor" fails on its
  // length. Real numbers start at 1, which leaves 0 free to mean "not a segment".
  if (name.size() != stem.size() + 1 + kNumberDigits || name.compare(0, stem.size(), stem) != 0 ||
      name[stem.size()] != '.') {
    return 0;
  }
  uint64_t number = 0;
  for (size_t i = stem.size() + 1; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return 0;
    number = number * 10 + static_cast<uint64_t>(name[i] - '0');
  }
  return number;
}

/// Reads `path` from `offset` in chunks, handing each to `visit` until it returns false or the file ends.
template <class Visit>
void ReadFrom(const fs::path& path, uint64_t offset, Visit visit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  in.seekg(static_cast<std::streamoff>(offset));
  std::string chunk(kReadChunk, '\0');
  while (in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and sets the stream's fail state, but gcount still
    // tells how many bytes arrived, so the tail is visited before the loop ends.
    const auto got = static_cast<size_t>(in.gcount());
    if (got == 0 || !visit(std::string_view(chunk.data(), got))) return;
  }
}

/// Counts the lines of the dropped segments, deletes them and says how many events went.
void DropSegments(std::vector<fs::path> paths, std::vector<uint64_t> froms, uint64_t cap) {
  uint64_t events = 0;
  for (size_t i = 0; i < paths.size(); ++i) {
    // Blank lines do not count as events, and an unterminated last line does, which matches what
    // ReadBatch would have returned.
    bool midLine = false;
    ReadFrom(paths[i], froms[i], [&](std::string_view chunk) {
      for (char c : chunk) {
        if (c == '\n') {
          events += midLine ? 1 : 0;
          midLine = false;
        } else {
          midLine = true;
        }
      }
      return true;
    });
    events += midLine ? 1 : 0;
    std::error_code ec;
    fs::remove(paths[i], ec);
  }
  Log::Warning("EventOutbox: over its cap of " + std::to_string(cap) + " bytes, dropped the oldest " +
               std::to_string(events) + " unsent events (" + std::to_string(paths.size()) + " segments)");
}

}  // namespace

EventOutbox::EventOutbox(fs::path file) : EventOutbox(std::move(file), Limits{}) {}

EventOutbox::EventOutbox(fs::path file, Limits limits) : file_(std::move(file)), limits_(limits) {
  std::error_code ec;
  const std::string stem = file_.filename().string();
  if (file_.has_parent_path()) {
    for (const auto& entry : fs::directory_iterator(file_.parent_path(), ec)) {
      const uint64_t number = SegmentNumber(entry.path().filename().string(), stem);
      if (number == 0) continue;
      const uintmax_t size = entry.file_size(ec);
      closed_.push_back({number, ec ? 0 : static_cast<uint64_t>(size)});
    }
  }
  // A directory listing has no guaranteed order, while the rest of the class relies on closed_
  // running from oldest to newest.
  std::sort(closed_.begin(), closed_.end(), [](const Segment& a, const Segment& b) { return a.number < b.number; });
  // Segments 3 and 7 on disk make the open file number 8; gaps are allowed.
  next_ = closed_.empty() ? 1 : closed_.back().number + 1;
  const uintmax_t size = fs::file_size(file_, ec);
  activeBytes_ = ec ? 0 : static_cast<uint64_t>(size);
  if (activeBytes_ > 0) {
    std::ifstream in(file_, std::ios::binary);
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    startNewLine_ = last != '\n';
  }
  // A file of an earlier version can be any size: it becomes a closed segment without being read.
  if (activeBytes_ >= limits_.segmentBytes) Roll();

  const uint64_t first = closed_.empty() ? next_ : closed_.front().number;
  cursor_ = {first, 0};
  if (const auto text = Files::ReadText(fs::path(file_.string() + ".cursor"), 64)) {
    unsigned long long segment = 0, offset = 0;
    // A cursor outside the existing segments, or past the end of its own, is ignored, and reading
    // starts at the oldest segment.
    if (std::sscanf(text->c_str(), "%llu %llu", &segment, &offset) == 2 && segment >= first && segment <= next_ &&
        offset <= SegmentBytes(segment)) {
      cursor_ = {segment, offset};
    }
  }
  DeleteSent();
  EnforceCap();
}

EventOutbox::~EventOutbox() {
  // Destroying a thread that is still joinable would terminate the program, so a running drop is
  // waited for.
  if (dropper_.joinable()) dropper_.join();
}

fs::path EventOutbox::SegmentPath(uint64_t number) const {
  return number >= next_ ? file_ : ClosedPath(number);
}

fs::path EventOutbox::ClosedPath(uint64_t number) const {
  std::string digits = std::to_string(number);
  if (digits.size() < kNumberDigits) digits.insert(0, kNumberDigits - digits.size(), '0');
  return fs::path(file_.string() + "." + digits);
}

uint64_t EventOutbox::SegmentBytes(uint64_t number) const {
  if (number >= next_) return activeBytes_;
  for (const Segment& s : closed_) {
    if (s.number == number) return s.bytes;
  }
  // An unknown closed number counts as empty, which makes ReadBatch treat a dropped segment as
  // finished and move on.
  return 0;
}

uint64_t EventOutbox::bytes() const {
  uint64_t total = activeBytes_;
  for (const Segment& s : closed_) total += s.bytes;
  return total;
}

void EventOutbox::Roll() {
  std::error_code ec;
  // When the rename fails nothing has changed: events keep going to the same file, and the next
  // Append tries again.
  fs::rename(file_, ClosedPath(next_), ec);
  if (ec) {
    Log::Error("EventOutbox: cannot close the segment " + file_.string() + ": " + ec.message());
    return;
  }
  closed_.push_back({next_, activeBytes_});
  ++next_;
  activeBytes_ = 0;
  startNewLine_ = false;
}

void EventOutbox::EnforceCap() {
  std::vector<fs::path> paths;
  std::vector<uint64_t> froms;
  uint64_t total = bytes();
  // Only closed segments are dropped, so a large open file can keep the total above the cap. With
  // a cap of 100, closed segments of 40 and 40 and an open file of 30, the total of 110 drops to
  // 70 after one segment.
  while (total > limits_.maxBytes && !closed_.empty()) {
    const Segment oldest = closed_.front();
    closed_.pop_front();
    total -= oldest.bytes;
    // Its sent lines are not counted as dropped.
    froms.push_back(cursor_.segment == oldest.number ? cursor_.offset : 0);
    paths.push_back(SegmentPath(oldest.number));
  }
  if (paths.empty()) return;
  // The cursor must not stay in a dropped segment; it moves to the start of the oldest one left,
  // or of the open file.
  if (cursor_.segment < (closed_.empty() ? next_ : closed_.front().number)) {
    StoreCursor({closed_.empty() ? next_ : closed_.front().number, 0});
  }
  // Counting and deleting megabytes is no work for a frame.
  if (dropper_.joinable()) dropper_.join();
  // Assigning to a joinable thread would terminate the program, hence the join before it. The
  // vectors are moved in, so the thread shares no member with this object.
  dropper_ = std::thread(DropSegments, std::move(paths), std::move(froms), limits_.maxBytes);
}

bool EventOutbox::Append(const nlohmann::json& event) {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  // The size is checked before writing, so a line is never split between segments and a segment
  // may exceed its limit by its last line.
  if (activeBytes_ >= limits_.segmentBytes) {
    Roll();
    EnforceCap();
  }
  std::ofstream out(file_, std::ios::binary | std::ios::app);
  // dump() without an indent escapes line breaks inside strings, so one event is one line. If the
  // extra "\n" leaves a blank line, the readers skip it.
  const std::string line = (startNewLine_ ? "\n" : "") + event.dump() + '\n';
  out << line;
  out.flush();
  if (!out) {
    Log::Error("EventOutbox: cannot append to " + file_.string());
    // Part of the line may have been written; the next event must not be glued onto it.
    startNewLine_ = true;
    // A failed write may still have grown the file, so its size is measured again rather than
    // added up.
    const uintmax_t size = fs::file_size(file_, ec);
    if (!ec) activeBytes_ = static_cast<uint64_t>(size);
    return false;
  }
  activeBytes_ += line.size();
  startNewLine_ = false;
  return true;
}

// A batch stays within one segment, so it may hold fewer than `max` lines although later segments
// have more. Until Consume is called, the same lines are returned again.
EventOutbox::Batch EventOutbox::ReadBatch(size_t max) const {
  Batch batch;
  batch.segment = cursor_.segment;
  batch.end = cursor_.offset;
  if (max == 0) return batch;
  // A finished closed segment (a crash between the cursor and the delete) is passed over.
  while (batch.segment < next_ && batch.end >= SegmentBytes(batch.segment)) {
    const auto later = std::find_if(closed_.begin(), closed_.end(),
                                    [&](const Segment& s) { return s.number > batch.segment; });
    batch.segment = later == closed_.end() ? next_ : later->number;
    batch.end = 0;
  }
  // Holds the start of a line that continues in the next chunk. For "ab\ncd\n" and a `max` of 1,
  // position reaches 3 at the first newline, and the batch is "ab" with end 3.
  std::string partial;
  uint64_t position = batch.end;
  ReadFrom(SegmentPath(batch.segment), batch.end, [&](std::string_view chunk) {
    size_t begin = 0;
    for (size_t nl; (nl = chunk.find('\n', begin)) != std::string_view::npos; begin = nl + 1) {
      partial.append(chunk.substr(begin, nl - begin));
      position += nl - begin + 1;
      if (!partial.empty()) batch.lines.push_back(std::move(partial));
      partial.clear();
      batch.end = position;
      if (batch.lines.size() == max) return false;
    }
    partial.append(chunk.substr(begin));
    position += chunk.size() - begin;
    return true;
  });
  // A torn last line: it is returned, and the cursor may pass it.
  if (batch.lines.size() < max && !partial.empty()) {
    batch.lines.push_back(std::move(partial));
    batch.end = position;
  }
  return batch;
}

bool EventOutbox::StoreCursor(Cursor cursor) {
  const std::string text = std::to_string(cursor.segment) + " " + std::to_string(cursor.offset) + "\n";
  // The file is written before the member changes, so a failure leaves both at the old position.
  if (!Files::WriteAtomically(fs::path(file_.string() + ".cursor"), text)) return false;
  cursor_ = cursor;
  return true;
}

bool EventOutbox::Consume(const Batch& batch) {
  // The batch's segment may have been dropped under the cap meanwhile: nothing is left to mark.
  if (batch.segment < cursor_.segment || (batch.segment == cursor_.segment && batch.end <= cursor_.offset)) {
    return true;
  }
  if (!StoreCursor({batch.segment, batch.end})) return false;
  DeleteSent();
  return true;
}

void EventOutbox::DeleteSent() {
  std::error_code ec;
  // With closed segments 3 (900 bytes) and 4, a cursor at 3/900 deletes segment 3 and then moves
  // to 4/0.
  while (!closed_.empty() && (closed_.front().number < cursor_.segment ||
                              (closed_.front().number == cursor_.segment && cursor_.offset >= closed_.front().bytes))) {
    fs::remove(SegmentPath(closed_.front().number), ec);
    closed_.pop_front();
  }
  const uint64_t first = closed_.empty() ? next_ : closed_.front().number;
  if (cursor_.segment < first) StoreCursor({first, 0});
  // Everything sent: the file starts again empty instead of growing to its segment size.
  if (cursor_.segment == next_ && cursor_.offset > 0 && cursor_.offset >= activeBytes_) {
    // An event appended after the batch was read makes activeBytes_ larger than the offset, so the
    // file is not emptied under it. A crash before the cursor is stored leaves an offset beyond
    // the empty file, which the constructor rejects.
    std::ofstream(file_, std::ios::binary | std::ios::trunc);
    activeBytes_ = 0;
    startNewLine_ = false;
    StoreCursor({next_, 0});
  }
}

std::vector<std::string> EventOutbox::Lines() const {
  std::vector<std::string> lines;
  const auto readAll = [&lines](const fs::path& path, uint64_t from) {
    std::string partial;
    ReadFrom(path, from, [&](std::string_view chunk) {
      for (char c : chunk) {
        if (c != '\n') {
          partial += c;
        } else if (!partial.empty()) {
          lines.push_back(std::move(partial));
          partial.clear();
        }
      }
      return true;
    });
    if (!partial.empty()) lines.push_back(std::move(partial));
  };
  for (const Segment& s : closed_) {
    // Segments before the cursor are fully sent, and the cursor's own is read from its offset.
    if (s.number >= cursor_.segment) readAll(SegmentPath(s.number), s.number == cursor_.segment ? cursor_.offset : 0);
  }
  readAll(file_, cursor_.segment == next_ ? cursor_.offset : 0);
  return lines;
}

bool EventOutbox::RemoveFirst(size_t count) {
  // Each batch ends with its segment, so removing 5 lines when 2 remain in the oldest takes two
  // rounds. Running out of lines early still counts as success.
  while (count > 0) {
    const Batch batch = ReadBatch(count);
    if (batch.lines.empty()) return true;
    if (!Consume(batch)) return false;
    count -= batch.lines.size();
  }
  return true;
}

}  // namespace engine
