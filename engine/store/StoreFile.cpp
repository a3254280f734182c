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

/// Present as a directory entry, even a dangling symlink (which rename moves like any file).
bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

/// Renames the file and its -wal and -shm to <path>.corrupt-<n>[-wal|-shm], n the first free number.
/// False (with the reason) when the file itself could not be moved: then nothing counts as moved.
bool MoveAside(const std::string& path, std::string& target, std::string& error) {
  static constexpr const char* kCompanions[] = {"", "-wal", "-shm"};
  for (int n = 1;; ++n) {
    target = path + ".corrupt-" + std::to_string(n);
    bool free = true;
    for (const char* suffix : kCompanions) free = free && !Exists(target + suffix);
    if (free) break;
  }
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // A log left behind without its database would be replayed into the fresh file.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (!Exists(path + suffix)) continue;
    std::filesystem::rename(path + suffix, target + suffix, ec);
    if (ec) {
      std::filesystem::remove(path + suffix, ec);
      if (ec) Log::Error("Store: cannot move " + path + suffix + " aside: " + ec.message());
    }
  }
  return true;
}

StoreProblem ProblemOf(const std::error_code& ec) {
  if (ec == std::errc::read_only_file_system) return StoreProblem::ReadOnly;
  if (ec == std::errc::no_space_on_device) return StoreProblem::DiskFull;
  if (ec == std::errc::io_error) return StoreProblem::DiskError;
  return StoreProblem::NoAccess;
}

/// The value of a row of a table of another layout: by its type name when it has one that fits,
/// otherwise by what SQLite holds.
std::optional<StoreValue> InferValue(sqlite3_stmt* s) {
  if (std::optional<StoreValue> typed = DecodeValue(s)) return typed;
  switch (sqlite3_column_type(s, 2)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_column_int64(s, 2);
      if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int32_t>(number);
      return std::nullopt;
    }
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(s, 2));
    case SQLITE_TEXT:
    case SQLITE_BLOB: return ColumnBytes(s, 2);
    default: return std::nullopt;
  }
}

/// How a failed read of the file counts. A plain error comes from the file's content ("unsupported file
/// format", a table of an unknown module): access, locks and the disk have codes of their own.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

struct Layout {
  bool exists = false;
  bool standard = false;
  bool hasKey = false, hasType = false, hasValue = false;
};

/// The columns of the prefs table. Standard is the layout kSchema makes: exactly key (the primary key),
/// type and value.
Layout PrefsLayout(sqlite3* db, int& rc) {
  Layout layout;
  sqlite3_stmt* raw = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT lower(name), pk FROM pragma_table_info('prefs')", -1, &raw, nullptr);
  if (rc != SQLITE_OK) return layout;
  Statement columns(raw);
  int count = 0;
  bool keyIsPrimary = false;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string name = ColumnBytes(raw, 0);
    ++count;
    layout.hasKey = layout.hasKey || name == "key";
    layout.hasType = layout.hasType || name == "type";
    layout.hasValue = layout.hasValue || name == "value";
    if (name == "key") keyIsPrimary = sqlite3_column_int(raw, 1) == 1;
  }
  if (rc == SQLITE_DONE) rc = SQLITE_OK;
  layout.exists = count > 0;
  layout.standard = count == 3 && layout.hasKey && layout.hasType && layout.hasValue && keyIsPrimary;
  return layout;
}

}  // namespace

StoreFile::StoreFile(sqlite3* db) : db_(db) {}

StoreFile::~StoreFile() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  // v2: a failed TryOpen may still hold a statement; the connection then closes when it is finalized.
  sqlite3_close_v2(db_);
}

StoreFile::Opened StoreFile::Open(const std::string& path, std::vector<StoreEntry>& entries,
                                   std::chrono::milliseconds busyTimeout) {
  Opened opened;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (ec) {
    opened.problem = ProblemOf(ec);
    opened.error = "cannot create the data folder " + folder.string() + ": " + ec.message();
    return opened;
  }
  if (TryOpen(path, opened, entries, busyTimeout) != Outcome::Damaged) return opened;

  std::string target;
  std::string moveError;
  if (!MoveAside(path, target, moveError)) {
    opened.problem = StoreProblem::Damaged;
    opened.error = opened.error + "; it cannot be moved aside: " + moveError;
    opened.entriesRead = false;
    return opened;
  }
  Log::Error("Store: " + path + " is unreadable (" + opened.error + "); moved to " + target +
             ", starting a fresh store");
  entries.clear();
  opened = Opened();
  if (TryOpen(path, opened, entries, busyTimeout) == Outcome::Damaged) {
    // A file just created cannot be damaged; only something odd in the folder gets here.
    opened.problem = StoreProblem::DiskError;
  }
  return opened;
}

StoreFile::Outcome StoreFile::TryOpen(const std::string& path, Opened& opened, std::vector<StoreEntry>& entries,
                                      std::chrono::milliseconds busyTimeout) {
  const bool hadWal = Exists(path + "-wal");
  const bool hadShm = Exists(path + "-shm");
  sqlite3* db = nullptr;
  // No connection mutex: the connection is used by one thread at a time (the opener, then the writer),
  // and locking it around every column read was a fifth of the open of a large store.
  const int rc =
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  std::unique_ptr<StoreFile> file(new StoreFile(db));
  const auto unavailable = [&](int code, std::string error) {
    opened.problem = StoreProblemOf(code);
    // A failure that is no SQLite error (a pragma's answer) still keeps the player's file.
    if (opened.problem == StoreProblem::None || opened.problem == StoreProblem::Damaged) {
      opened.problem = StoreProblem::DiskError;
    }
    opened.error = std::move(error);
    return Outcome::Unavailable;
  };
  if (rc != SQLITE_OK) {
    // Permission denied, a missing or unreadable folder, a dangling symlink: nothing says the file is
    // damaged, so it stays where it is.
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    return unavailable(code, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));

  std::string error;
  Outcome outcome = file->Check(error);
  bool migrate = false;
  if (outcome == Outcome::Ok) outcome = file->ReadEntries(entries, migrate, error);
  if (outcome == Outcome::Damaged) {
    opened.error = error;
    return outcome;
  }
  if (outcome == Outcome::Unavailable) return unavailable(sqlite3_extended_errcode(db), error);
  opened.entriesRead = true;
  // SQLite opens a file it may not write read-only: the entries are known, but nothing can be saved.
  if (sqlite3_db_readonly(db, "main") == 1) {
    // SQLite made the -wal and -shm it needed to read with the file's read-only mode; left behind, they
    // would keep the file unwritable once its mode is fixed. No other program had them open, or they
    // would have existed already.
    file.reset();
    std::error_code ec;
    if (!hadShm) std::filesystem::remove(path + "-shm", ec);
    if (!hadWal) std::filesystem::remove(path + "-wal", ec);
    return unavailable(SQLITE_READONLY, "the file is read-only");
  }

  std::string mode;
  {
    sqlite3_stmt* raw = nullptr;
    Statement statement;
    if (sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &raw, nullptr) == SQLITE_OK) {
      statement.reset(raw);
      if (sqlite3_step(raw) == SQLITE_ROW) mode = ColumnBytes(raw, 0);
    }
  }
  if (mode != "wal") {
    return unavailable(sqlite3_extended_errcode(db), mode.empty() ? file->SqliteError() : "no write-ahead log");
  }
  // NORMAL in WAL: a commit is durable against a process kill once it returns (the log write is in the
  // OS cache); only a power loss can drop the newest commits, and never leaves a half-written one.
  if (migrate && !file->Migrate(entries)) {
    // A table that cannot be rewritten (a view, a trigger that refuses) is as unusable as a damaged one.
    if ((file->lastCode_ & 0xff) == SQLITE_ERROR || (file->lastCode_ & 0xff) == SQLITE_CONSTRAINT) {
      opened.error = "its prefs table cannot be rewritten: " + file->lastError_;
      opened.entriesRead = false;
      return Outcome::Damaged;
    }
    return unavailable(file->lastCode_, file->lastError_);
  }
  if (!file->Exec("PRAGMA synchronous=NORMAL") || !file->Exec(kSchema) || !file->Prepare()) {
    return unavailable(sqlite3_extended_errcode(db), file->SqliteError());
  }
  // Replaces SQLite's automatic checkpoint (which would run inside a commit) with a page count that the
  // writer thread reads to checkpoint on its own schedule.
  sqlite3_wal_hook(db, &StoreFile::OnWalCommit, file.get());
  opened.file = std::move(file);
  return Outcome::Ok;
}

StoreFile::Outcome StoreFile::Check(std::string& error) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &raw, nullptr);
  Statement check(raw);
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW && ColumnBytes(raw, 0) == "ok") return Outcome::Ok;
  if (rc == SQLITE_ROW) {
    // The report can run to thousands of lines; its start names the damage.
    error = ColumnBytes(raw, 0).substr(0, 160);
    std::replace(error.begin(), error.end(), '\n', ' ');
    return Outcome::Damaged;
  }
  error = SqliteError();
  return IsDamage(sqlite3_errcode(db_)) ? Outcome::Damaged : Outcome::Unavailable;
}

StoreFile::Outcome StoreFile::ReadEntries(std::vector<StoreEntry>& entries, bool& migrate, std::string& error) {
  int rc = SQLITE_OK;
  const Layout layout = PrefsLayout(db_, rc);
  if (rc != SQLITE_OK) {
    error = SqliteError();
    return IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable;
  }
  if (!layout.exists) return Outcome::Ok;  // a new file: kSchema makes the table
  if (!layout.hasKey || !layout.hasValue) {
    error = "its prefs table has no key and value columns";
    return Outcome::Damaged;
  }
  migrate = !layout.standard;
  const char* sql = layout.hasType ? "SELECT \"key\", \"type\", \"value\" FROM prefs"
                                   : "SELECT \"key\", NULL, \"value\" FROM prefs";
  sqlite3_stmt* raw = nullptr;
  if (const int prepared = sqlite3_prepare_v2(db_, sql, -1, &raw, nullptr); prepared != SQLITE_OK) {
    error = SqliteError();
    return IsDamage(prepared) ? Outcome::Damaged : Outcome::Unavailable;
  }
  Statement select(raw);
  size_t skipped = 0;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    std::optional<StoreValue> value;
    if (IsText(raw, 0)) value = migrate ? InferValue(raw) : DecodeValue(raw);
    if (!value) {
      if (!migrate) Log::Warning("Store: skipped a malformed entry of type '" + ColumnBytes(raw, 1) + "'");
      ++skipped;
      continue;
    }
    entries.push_back({ColumnBytes(raw, 0), std::move(*value)});
  }
  if (rc != SQLITE_DONE) {
    error = SqliteError();
    return IsDamage(rc) ? Outcome::Damaged : Outcome::Unavailable;
  }
  if (migrate) {
    Log::Warning("Store: the prefs table has another layout; " + std::to_string(entries.size()) +
                 " entries read to migrate, " + std::to_string(skipped) + " unreadable ones dropped");
  }
  return Outcome::Ok;
}

bool StoreFile::Migrate(const std::vector<StoreEntry>& entries) {
  // One transaction: a kill in the middle leaves the old table as it was, to be migrated next time.
  if (!Exec("BEGIN IMMEDIATE")) return false;
  StoreBatch batch;
  for (const StoreEntry& entry : entries) batch.Add(entry.key, entry.value);
  const bool ok = Exec("DROP TABLE prefs") && Exec(kSchema) && Prepare() && WriteChanges(batch) && Exec("COMMIT");
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (!ok) {
    // Kept before the rollback, whose own result would hide why the migration failed.
    NoteFailure();
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  }
  if (ok) Log::Info("Store: migrated " + std::to_string(entries.size()) + " entries to the current layout");
  return ok;
}

int StoreFile::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
  static_cast<StoreFile*>(self)->walPages_ = pages;
  return SQLITE_OK;
}

bool StoreFile::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string StoreFile::SqliteError() const { return sqlite3_errmsg(db_); }

StoreProblem StoreFile::lastProblem() const { return StoreProblemOf(lastCode_); }

std::string StoreFile::LastError() const { return lastError_; }

void StoreFile::NoteFailure() {
  lastCode_ = sqlite3_extended_errcode(db_);
  lastError_ = SqliteError();
}


bool StoreFile::Prepare() {
  return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &upsert_,
                            nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) == SQLITE_OK;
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
  NoteFailure();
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
    NoteFailure();
    return false;
  }
  walPages_ = logPages - copied;
  return true;
}

}  // namespace engine
