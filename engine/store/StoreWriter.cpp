#include "engine/store/StoreWriter.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

StoreWriter::StoreWriter(std::string path, std::unique_ptr<StoreFile> file, StoreProblem problem, bool startedFromFile,
                         StoreTimings timings)
    : path_(std::move(path)),
      startedFromFile_(startedFromFile),
      timings_(timings),
      file_(std::move(file)),
      problem_(problem),
      thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

uint64_t StoreWriter::HandOver(StoreBatch batch) {
  uint64_t ticket;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(batch));
    ticket = ++queuedTicket_;
  }
  wake_.notify_one();
  return ticket;
}

bool StoreWriter::WaitCommitted(uint64_t ticket) {
  std::unique_lock lock(mutex_);
  settled_.wait(lock, [&] { return triedTicket_ >= ticket; });
  return committedTicket_ >= ticket;
}

StoreWriter::Counters StoreWriter::counters() const {
  return {commits_.load(), failedCommits_.load(), checkpoints_.load(), syncs_.load()};
}

void StoreWriter::Run() {
  // A batch that failed to commit stays here and goes again with the next one, so nothing is dropped.
  StoreBatch carried;
  bool lastTry = false;
  for (;;) {
    std::vector<StoreBatch> batches;
    uint64_t ticket;
    {
      std::unique_lock lock(mutex_);
      const auto ready = [&] { return stopping_ || !queue_.empty(); };
      // A batch that failed is tried again on its own after a while, so a paused game that is then
      // killed does not lose it for want of a next change.
      // A durable commit waiting for its sync wakes the writer too.
      std::optional<Clock::time_point> wakeAt = syncDue_;
      if (!carried.empty() || (!file_ && !detached_)) {
        const Clock::time_point retryAt = Clock::now() + timings_.retryInterval;
        if (!wakeAt || retryAt < *wakeAt) wakeAt = retryAt;
      }
      if (wakeAt) {
        wake_.wait_until(lock, *wakeAt, ready);
      } else {
        wake_.wait(lock, ready);
      }
      // Empty and not stopping only after the retry wait ran out, with a carried batch to try again.
      if (queue_.empty() && stopping_) {
        // Stopping: a batch that failed earlier gets one more try instead of being dropped.
        if (carried.empty() || lastTry) break;
        lastTry = true;
      }
      batches.swap(queue_);
      ticket = queuedTicket_;
    }
    SyncIfDue();
    // Woken only for the sync; a writer without its file goes on to try opening it again.
    if (batches.empty() && carried.empty() && (file_ || detached_)) continue;
    // Batches queued while the last commit ran go together: the file still only ever holds the state
    // after some complete batch.
    for (auto& batch : batches) carried.Merge(std::move(batch));
    const bool committed = CommitCarried(carried);
    if (committed) {
      carried = StoreBatch();
      SyncIfDue();
    }
    {
      std::lock_guard lock(mutex_);
      triedTicket_ = ticket;
      if (committed) committedTicket_ = ticket;
    }
    settled_.notify_all();
  }
  if (syncDue_ && file_ && file_->SyncLog()) ++syncs_;
  file_.reset();
}

void StoreWriter::SyncIfDue() {
  if (!file_ || !syncDue_ || Clock::now() < *syncDue_) return;
  syncDue_.reset();
  lastSync_ = Clock::now();
  if (file_->SyncLog()) ++syncs_;
}

bool StoreWriter::CommitCarried(const StoreBatch& carried) {
  if (detached_ || (!file_ && !Reopen())) {
    if (!carried.empty()) ++failedCommits_;
    return false;
  }
  if (carried.empty()) return true;
  if (!file_->Commit(carried)) {
    ++failedCommits_;
    problem_ = file_->lastProblem();
    commitLog_.Failed("Store: a batch could not be written (" + file_->LastError() + "); it is kept and tried again");
    // A connection that found the file read-only stays so (SQLite keeps its descriptor): the next try
    // opens the file anew.
    if (problem_ == StoreProblem::ReadOnly) file_.reset();
    return false;
  }
  ++commits_;
  if (carried.durable() && !syncDue_) syncDue_ = std::max(Clock::now(), lastSync_ + kSyncSpacing);
  problem_ = StoreProblem::None;
  commitLog_.Succeeded("Store: batches are written again");
  if (file_->walPages() >= kCheckpointPages) {
    if (file_->Checkpoint()) {
      ++checkpoints_;
      checkpointLog_.Succeeded("Store: checkpoints run again");
    } else {
      checkpointLog_.Failed("Store: checkpoint failed (" + file_->LastError() + ")");
    }
  }
  return true;
}

bool StoreWriter::Reopen() {
  std::vector<StoreEntry> entries;
  StoreFile::Opened opened = StoreFile::Open(path_, entries, timings_.busyTimeout);
  if (!opened.file) {
    problem_ = opened.problem;
    openLog_.Failed("Store: " + path_ + " still cannot be used (" + StoreProblemName(opened.problem) + ": " +
                    opened.error + ")");
    return false;
  }
  if (!startedFromFile_ && !entries.empty()) {
    // This run began from nothing (the file could not even be read), so its changes are no update of
    // what the file holds: writing them would overwrite the player's real progress.
    detached_ = true;
    Log::Error("Store: " + path_ + " can be opened again but holds progress this run did not start from; it is "
               "kept as it is and this run's changes are not written to it");
    return false;
  }
  file_ = std::move(opened.file);
  openLog_.Succeeded("Store: " + path_ + " can be used again");
  Log::Info("Store: " + path_ + " is open again; the changes kept in memory are written now");
  return true;
}

}  // namespace engine
