// The SQLite file behind a persistent store: one table of (key, type, value), WAL journal, checkpoints
// run by the owner (the writer thread) instead of inside a commit.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/StoreBatch.h"
#include "engine/store/StoreProblem.h"
#include "engine/store/StoreTimings.h"
#include "engine/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class StoreFile {
 public:
  /// What Open found.
  struct Opened {
    std::unique_ptr<StoreFile> file;  // null when the file cannot be used now
    StoreProblem problem = StoreProblem::None;
    /// The entries were read (always with a file; without one, when the file could at least be read).
    bool entriesRead = false;
    /// What went wrong, for the log; empty with a file.
    std::string error;
  };

  /// Opens or creates the file (and its folder) and reads every entry into `entries`. Only a file that
  /// SQLite finds damaged or not a database, or that fails the quick check, is moved aside (with its
  /// -wal and -shm) for a fresh one; any other failure leaves the file where it is and is returned, not
  /// logged. A table of another layout is migrated, keeping every entry that can be read.
  static Opened Open(const std::string& path, std::vector<StoreEntry>& entries,
                     std::chrono::milliseconds busyTimeout = StoreTimings{}.busyTimeout);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// Writes the batch in one transaction: all of it or, on failure, none of it (see lastProblem and
  /// LastError; the caller logs).
  bool Commit(const StoreBatch& batch);
  StoreProblem lastProblem() const;
  std::string LastError() const;
  /// Pages in the write-ahead log since the last checkpoint reset it.
  int walPages() const { return walPages_; }
  /// Syncs the write-ahead log to the disk: every commit so far survives a power cut.
  bool SyncLog();
  /// Copies the log into the database without waiting for readers (PASSIVE).
  bool Checkpoint();

 private:
  enum class Outcome { Ok, Damaged, Unavailable };
  explicit StoreFile(sqlite3* db);
  static Outcome TryOpen(const std::string& path, Opened& opened, std::vector<StoreEntry>& entries,
                         std::chrono::milliseconds busyTimeout);
  Outcome Check(std::string& error);
  Outcome ReadEntries(std::vector<StoreEntry>& entries, bool& migrate, std::string& error);
  bool Migrate(const std::vector<StoreEntry>& entries);
  bool Prepare();
  bool Exec(const char* sql);
  std::string SqliteError() const;
  bool WriteChanges(const StoreBatch& batch);
  /// Keeps SQLite's last error of a failed commit or checkpoint, before a rollback clears it.
  void NoteFailure();
  static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  int walPages_ = 0;
  int lastCode_ = 0;
  std::string lastError_;
};

}  // namespace engine
