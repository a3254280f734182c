#include "engine/store/StoreWriter.h"

#include <algorithm>
#include <utility>

namespace engine {

StoreWriter::StoreWriter(std::unique_ptr<StoreFile> file, std::chrono::milliseconds retryInterval)
    : file_(std::move(file)), retryInterval_(retryInterval), thread_([this] { Run(); }) {}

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
      if (!carried.empty()) {
        const Clock::time_point retryAt = Clock::now() + retryInterval_;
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
    if (batches.empty() && carried.empty()) continue;  // woken only for the sync
    // Batches queued while the last commit ran go together: the file still only ever holds the state
    // after some complete batch.
    for (auto& batch : batches) carried.Merge(std::move(batch));
    const bool committed = file_->Commit(carried);
    if (committed) {
      if (carried.durable() && !syncDue_) syncDue_ = std::max(Clock::now(), lastSync_ + kSyncSpacing);
      carried = StoreBatch();
      SyncIfDue();
      ++commits_;
      if (file_->walPages() >= kCheckpointPages && file_->Checkpoint()) ++checkpoints_;
    } else {
      ++failedCommits_;
    }
    {
      std::lock_guard lock(mutex_);
      triedTicket_ = ticket;
      if (committed) committedTicket_ = ticket;
    }
    settled_.notify_all();
  }
  if (syncDue_ && file_->SyncLog()) ++syncs_;
  file_.reset();
}

void StoreWriter::SyncIfDue() {
  if (!syncDue_ || Clock::now() < *syncDue_) return;
  syncDue_.reset();
  lastSync_ = Clock::now();
  if (file_->SyncLog()) ++syncs_;
}

}  // namespace engine
