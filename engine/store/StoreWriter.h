// The background thread that owns the store file: it commits each handed-over batch in one transaction
// and checkpoints the write-ahead log, so no disk I/O runs on the main thread. While the file cannot be
// opened or written it keeps the changes and tries again, and says why it cannot save.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RepeatedLog.h"
#include "engine/store/StoreBatch.h"
#include "engine/store/StoreFile.h"
#include "engine/store/StoreProblem.h"
#include "engine/store/StoreTimings.h"

namespace engine {

class StoreWriter {
 public:
  /// Checkpoint once the log holds this many pages (SQLite's own automatic threshold).
  static constexpr int kCheckpointPages = 1000;
  /// A commit holding a durable key is synced to the disk at once, or this long after the previous
  /// sync: at most one sync a second however often credits come.
  static constexpr std::chrono::milliseconds kSyncSpacing{1000};

  struct Counters {
    uint64_t commits = 0;
    uint64_t failedCommits = 0;
    uint64_t checkpoints = 0;
    uint64_t syncs = 0;
  };

  /// `file` may be null when the file at `path` could not be opened (`problem` says why); the writer
  /// then opens it once it can. `startedFromFile`: memory began from the file's entries, so the changes
  /// apply on top of whatever the file holds; otherwise they are only written to a file found empty.
  StoreWriter(std::string path, std::unique_ptr<StoreFile> file, StoreProblem problem, bool startedFromFile,
              StoreTimings timings = {});
  /// Commits everything handed over, then stops the thread and closes the file.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  /// Queues a batch (cheap: a move under a lock) and returns its ticket.
  uint64_t HandOver(StoreBatch batch);
  /// Blocks until the batch with this ticket and all before it were tried; true when they are committed.
  bool WaitCommitted(uint64_t ticket);
  Counters counters() const;
  /// Why the latest batch could not be saved; None once saving works.
  StoreProblem problem() const { return problem_.load(); }

 private:
  using Clock = std::chrono::steady_clock;
  void Run();
  void SyncIfDue();
  /// Opens the file again after it could not be used; true when the writer now has one.
  bool Reopen();
  bool CommitCarried(const StoreBatch& carried);

  const std::string path_;
  const bool startedFromFile_;
  const StoreTimings timings_;
  std::unique_ptr<StoreFile> file_;
  /// The file came back holding entries this run did not start from: it is never written over.
  bool detached_ = false;
  std::atomic<StoreProblem> problem_;
  RepeatedLog openLog_;
  RepeatedLog commitLog_;
  RepeatedLog checkpointLog_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  std::vector<StoreBatch> queue_;
  uint64_t queuedTicket_ = 0;
  uint64_t triedTicket_ = 0;
  uint64_t committedTicket_ = 0;
  bool stopping_ = false;
  std::atomic<uint64_t> commits_{0};
  std::atomic<uint64_t> failedCommits_{0};
  std::atomic<uint64_t> checkpoints_{0};
  std::atomic<uint64_t> syncs_{0};
  // Writer thread only: when the log must be synced for a durable commit, and when it last was.
  std::optional<Clock::time_point> syncDue_;
  Clock::time_point lastSync_{};
  std::thread thread_;
};

}  // namespace engine
