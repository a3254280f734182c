// The SQLite file behind a persistent store: one table of (key, type, value), WAL journal, checkpoints
// run by the owner (the writer thread) instead of inside a commit.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/StoreBatch.h"
#include "engine/store/StoreTimings.h"
#include "engine/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFile {
 public:
  /// Opens or creates the file and reads every entry into `entries`. A file that cannot be read as a
  /// store is moved aside (with its -wal and -shm) and a fresh one is started; nullptr only when no
  /// file can be used at all. Every failure is logged.
  static std::unique_ptr<StoreFile> Open(const std::string& path, std::vector<StoreEntry>& entries,
                                         std::chrono::milliseconds busyTimeout = StoreTimings{}.busyTimeout);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// Writes the batch in one transaction: all of it or, on failure (logged), none of it.
  bool Commit(const StoreBatch& batch);
  /// Pages in the write-ahead log since the last checkpoint reset it.
  int walPages() const { return walPages_; }
  /// Syncs the write-ahead log to the disk: every commit so far survives a power cut.
  bool SyncLog();
  /// Copies the log into the database without waiting for readers (PASSIVE).
  bool Checkpoint();

 private:
  enum class Outcome { Ok, Unreadable, Unavailable };
  explicit StoreFile(sqlite3* db);
  static Outcome TryOpen(const std::string& path, std::unique_ptr<StoreFile>& file, std::vector<StoreEntry>& entries,
                         std::chrono::milliseconds busyTimeout, std::string& error);
  bool Prepare();
  bool Exec(const char* sql);
  bool ReadAll(std::vector<StoreEntry>& entries, std::string& error);
  bool WriteChanges(const StoreBatch& batch);
  std::string LastError() const;
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  int walPages_ = 0;
};

}  // namespace engine
