#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

struct StatementCloser {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementCloser>;

std::string ColumnBytes(sqlite3_stmt* s, int column) {
  const int size = sqlite3_column_bytes(s, column);
  const void* data = sqlite3_column_blob(s, column);
  return size > 0 ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

bool IsText(sqlite3_stmt* s, int column) {
  const int type = sqlite3_column_type(s, column);
  return type == SQLITE_BLOB || type == SQLITE_TEXT;
}

/// A row as written by Commit, or nullopt for anything else (a hand-edited or damaged row).
std::optional<StoreValue> DecodeValue(sqlite3_stmt* s) {
  const std::string type = ColumnBytes(s, 1);
  if (type == "string") {
    if (IsText(s, 2)) return ColumnBytes(s, 2);
    return std::nullopt;
  }
  if (sqlite3_column_type(s, 2) != SQLITE_INTEGER) return std::nullopt;
  const sqlite3_int64 number = sqlite3_column_int64(s, 2);
  if (type == "int" && number >= INT32_MIN && number <= INT32_MAX) return static_cast<int32_t>(number);
  // Floats are kept as their bit pattern: exact, and SQLite would turn a NaN into NULL.
  if (type == "float" && number >= 0 && number <= UINT32_MAX) return std::bit_cast<float>(static_cast<uint32_t>(number));
  return std::nullopt;
}

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

/// Renames the file and its -wal and -shm to <path>.corrupt-<n>[-wal|-shm], n the first free number.
std::string MoveAside(const std::string& path) {
  static constexpr const char* kCompanions[] = {"", "-wal", "-shm"};
  std::string target;
  for (int n = 1;; ++n) {
    target = path + ".corrupt-" + std::to_string(n);
    bool free = true;
    for (const char* suffix : kCompanions) free = free && !Exists(target + suffix);
    if (free) break;
  }
  for (const char* suffix : kCompanions) {
    if (!Exists(path + suffix)) continue;
    std::error_code ec;
    std::filesystem::rename(path + suffix, target + suffix, ec);
    if (ec) Log::Error("Store: cannot move " + path + suffix + " aside: " + ec.message());
  }
  return target;
}

}  // namespace

StoreFile::StoreFile(sqlite3* db) : db_(db) {}

StoreFile::~StoreFile() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  // v2: a failed TryOpen may still hold a statement; the connection then closes when it is finalized.
  sqlite3_close_v2(db_);
}

std::unique_ptr<StoreFile> StoreFile::Open(const std::string& path, std::vector<StoreEntry>& entries,
                                           std::chrono::milliseconds busyTimeout) {
  std::unique_ptr<StoreFile> file;
  std::string error;
  Outcome outcome = TryOpen(path, file, entries, busyTimeout, error);
  if (outcome == Outcome::Ok) return file;
  if (outcome == Outcome::Unavailable) {
    // Another process holds the file, or the disk failed us: the file is not damaged, so it must not be
    // moved aside.
    Log::Error("Store: " + path + " cannot be used now (" + error + "); changes stay in memory");
    return nullptr;
  }
  const std::string aside = MoveAside(path);
  Log::Error("Store: " + path + " is unreadable (" + error + "); moved to " + aside + ", starting a fresh store");
  entries.clear();
  outcome = TryOpen(path, file, entries, busyTimeout, error);
  if (outcome == Outcome::Ok) return file;
  Log::Error("Store: cannot create " + path + " (" + error + "); changes stay in memory");
  return nullptr;
}

StoreFile::Outcome StoreFile::TryOpen(const std::string& path, std::unique_ptr<StoreFile>& file,
                                      std::vector<StoreEntry>& entries, std::chrono::milliseconds busyTimeout,
                                      std::string& error) {
  sqlite3* db = nullptr;
  // No connection mutex: the connection is used by one thread at a time (the opener, then the writer),
  // and locking it around every column read was a fifth of the open of a large store.
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  file.reset(new StoreFile(db));
  if (rc != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    file.reset();
    return Outcome::Unreadable;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));

  bool ok = true;
  {
    Statement mode;
    sqlite3_stmt* raw = nullptr;
    ok = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr) == SQLITE_OK;
    mode.reset(raw);
    ok = ok && sqlite3_step(raw) == SQLITE_ROW;
    if (ok && ColumnBytes(raw, 0) != "wal") {
      error = "no write-ahead log";
      file.reset();
      return Outcome::Unreadable;
    }
  }
  // NORMAL in WAL: a commit is durable against a process kill once it returns (the log write is in the
  // OS cache); only a power loss can drop the newest commits, and never leaves a half-written one.
  ok = ok && file->Exec("PRAGMA synchronous=NORMAL");
  if (ok) {
    Statement check;
    sqlite3_stmt* raw = nullptr;
    ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr) == SQLITE_OK;
    check.reset(raw);
    ok = ok && sqlite3_step(raw) == SQLITE_ROW;
    if (ok && ColumnBytes(raw, 0) != "ok") {
      // The report can run to thousands of lines; its start names the damage.
      error = ColumnBytes(raw, 0).substr(0, 160);
      std::replace(error.begin(), error.end(), '\n', ' ');
      file.reset();
      return Outcome::Unreadable;
    }
  }
  ok = ok && file->Exec(kSchema) && file->ReadAll(entries, error) && file->Prepare();
  if (!ok) {
    if (error.empty()) error = file->LastError();
    const int primary = sqlite3_errcode(db) & 0xff;
    file.reset();
    // Only a damaged file is moved aside. A full disk, an I/O error or a lock says nothing about the
    // player's progress in it, which must then stay where it is.
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Outcome::Unreadable : Outcome::Unavailable;
  }
  // Replaces SQLite's automatic checkpoint (which would run inside a commit) with a page count that the
  // writer thread reads to checkpoint on its own schedule.
  sqlite3_wal_hook(db, &StoreFile::OnWalCommit, file.get());
  return Outcome::Ok;
}

int StoreFile::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
  static_cast<StoreFile*>(self)->walPages_ = pages;
  return SQLITE_OK;
}

bool StoreFile::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string StoreFile::LastError() const { return sqlite3_errmsg(db_); }

bool StoreFile::Prepare() {
  return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &upsert_,
                            nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
}

bool StoreFile::ReadAll(std::vector<StoreEntry>& entries, std::string& error) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &raw, nullptr) != SQLITE_OK) return false;
  Statement select(raw);
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    std::optional<StoreValue> value = IsText(raw, 0) ? DecodeValue(raw) : std::nullopt;
    if (!value) {
      Log::Warning("Store: skipped a malformed entry of type '" + ColumnBytes(raw, 1) + "'");
      continue;
    }
    entries.push_back({ColumnBytes(raw, 0), std::move(*value)});
  }
  if (rc != SQLITE_DONE) {
    error = LastError();
    return false;
  }
  return true;
}

bool StoreFile::WriteChanges(const StoreBatch& batch) {
  if (batch.clearFirst() && !Exec("DELETE FROM prefs")) return false;
  for (const auto& [key, change] : batch.changes()) {
    sqlite3_stmt* s = change ? upsert_ : erase_;
    sqlite3_reset(s);
    sqlite3_bind_blob64(s, 1, key.data(), key.size(), SQLITE_STATIC);
    if (change) {
      sqlite3_bind_text(s, 2, StoreTypeName(*change), -1, SQLITE_STATIC);
      if (const auto* i = std::get_if<int32_t>(&*change)) {
        sqlite3_bind_int64(s, 3, *i);
      } else if (const auto* f = std::get_if<float>(&*change)) {
        sqlite3_bind_int64(s, 3, std::bit_cast<uint32_t>(*f));
      } else {
        const auto& text = std::get<std::string>(*change);
        sqlite3_bind_blob64(s, 3, text.data(), text.size(), SQLITE_STATIC);
      }
    }
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE) return false;
  }
  return true;
}

bool StoreFile::Commit(const StoreBatch& batch) {
  if (Exec("BEGIN IMMEDIATE") && WriteChanges(batch) && Exec("COMMIT")) return true;
  Log::Error("Store: a batch could not be written (" + LastError() + ")");
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  return false;
}

bool StoreFile::SyncLog() {
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log || !log->pMethods) {
    return false;
  }
  if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK) return true;
  Log::Error("Store: the log could not be synced");
  return false;
}

bool StoreFile::Checkpoint() {
  int logPages = 0;
  int copied = 0;
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied) != SQLITE_OK) {
    Log::Error("Store: checkpoint failed (" + LastError() + ")");
    return false;
  }
  walPages_ = logPages - copied;
  return true;
}

}  // namespace engine
