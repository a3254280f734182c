// A second SQLite connection holding a store file's write lock, as another program writing the file
// would: commits of the store fail (busy) until Release. kEveryone keeps readers out too (exclusive
// locking mode), as a program that holds the whole file would.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace test_support {

class WriteLock {
 public:
  enum Scope { kWriters, kEveryone };

  explicit WriteLock(const std::string& file, Scope scope = kWriters) {
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    const char* sql = scope == kWriters ? "BEGIN IMMEDIATE" : "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE";
    EXPECT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  ~WriteLock() { Release(); }
  void Release() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace test_support
