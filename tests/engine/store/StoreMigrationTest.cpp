// A valid SQLite file whose prefs table has another layout: every entry that can be read is kept and the
// table is rewritten in the store's layout; a table without keys and values is moved aside.
#include <fstream>
#include <iterator>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using store_test::DiskRows;
using store_test::StoreFolder;

namespace {

using Rows = std::map<std::string, std::string>;

void Execute(const std::string& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

std::string Describe(const Store& store) {
  std::string text;
  for (const StoreEntry& e : store.Snapshot()) {
    text += e.key + "=" + StoreTypeName(e.value) + ":";
    if (const auto* i = std::get_if<int32_t>(&e.value)) text += std::to_string(*i);
    if (const auto* f = std::get_if<float>(&e.value)) text += std::to_string(*f);
    if (const auto* s = std::get_if<std::string>(&e.value)) text += *s;
    text += ";";
  }
  return text;
}

struct Layout {
  const char* name;
  const char* sql;
  /// The store's entries after opening, in key order; empty when the file must be moved aside.
  const char* entries;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class StoreMigrationTest : public StoreFolder, public ::testing::WithParamInterface<Layout> {};

TEST_P(StoreMigrationTest, KeepsEveryReadableKey) {
  Execute(file, GetParam().sql);
  LogCapture log;
  Store& store = Store::Open(dir);
  EXPECT_EQ(store.saveProblem(), StoreProblem::None);
  EXPECT_EQ(Describe(store), GetParam().entries);
  const bool movedAside = std::string(GetParam().entries).empty();
  EXPECT_EQ(std::filesystem::exists(file + ".corrupt-1"), movedAside) << ::testing::PrintToString(log.Lines());

  // The rewritten file is the store's own: saving works and a second start reads the same.
  store.SetInt("after", 1);
  ASSERT_TRUE(store.Flush());
  const std::string kept = Describe(store);
  Store::Close();
  EXPECT_EQ(DiskRows(file).count("after"), 1u);
  log.Clear();
  EXPECT_EQ(Describe(Store::Open(dir)), kept);
  EXPECT_FALSE(log.Contains("another layout"));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, StoreMigrationTest,
    ::testing::Values(
        Layout{"KeyAndValueOnly",
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
               "INSERT INTO prefs VALUES('Total Coin', 120), ('Language', 'German'), ('Volume', 0.5);",
               "Language=string:German;Total Coin=int:120;Volume=float:0.500000;"},
        Layout{"AnExtraColumn",
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value, changed INTEGER);"
               "INSERT INTO prefs VALUES('Energy', 'int', 90, 1), ('Speed', 'float', 1069547520, 2);",
               "Energy=int:90;Speed=float:1.500000;"},
        Layout{"NoPrimaryKeyAndUnreadableRows",
               "CREATE TABLE prefs(Key, Value);"
               "INSERT INTO prefs VALUES('Fame', 7), ('empty', NULL), (5, 'numeric key'), ('Big', 9999999999);",
               "Fame=int:7;"},
        Layout{"AViewThatCannotBeRewritten",
               "CREATE TABLE t(key TEXT, value); INSERT INTO t VALUES('Fame', 7);"
               "CREATE VIEW prefs AS SELECT key, value FROM t;",
               ""},
        Layout{"NoKeyOrValueColumn",
               "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('Fame', 7);", ""}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
