// A fresh data folder per test and a second SQLite connection that shows what reached the file.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/store/Store.h"
#include "support/TempFolder.h"
#include "support/WriteLock.h"

namespace store_test {

using test_support::WriteLock;

/// key → "type:value" as committed to the file (floats as their bit pattern).
inline std::map<std::string, std::string> DiskRows(const std::string& file) {
  std::map<std::string, std::string> rows;
  sqlite3* db = nullptr;
  // Read-only without the create flag, so a missing file is a test failure rather than a new empty
  // database.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    // SQLite usually returns a handle even when opening fails; it carries the error text and must
    // still be closed.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &s, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot read " << file << ": " << sqlite3_errmsg(db);
  }
  // After a failed prepare the statement is null: the loop is skipped, and finalizing null does
  // nothing.
  while (s && sqlite3_step(s) == SQLITE_ROW) {
    auto text = [s](int c) {
      // Read as bytes with a length, so embedded NULs survive. SQLite turns numbers into their
      // digits, giving "int:300".
      const void* data = sqlite3_column_blob(s, c);
      return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(s, c)))
                  : std::string();
    };
    rows[text(0)] = text(1) + ":" + text(2);
  }
  sqlite3_finalize(s);
  sqlite3_close(db);
  return rows;
}

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = test_support::MakeTempFolder("store").string();
    file = dir + "/prefs.sqlite";
  }
  void TearDown() override {
    // Comes first, so the store has let go of its file before the folder is removed.
    engine::Store::Close();
    std::filesystem::remove_all(dir);
  }

  std::string dir;
  std::string file;
};

}  // namespace store_test
