// Values read back exactly as written, in memory and after reopening the file.
#include <bit>
#include <cfloat>
#include <climits>
#include <limits>

#include "StoreTestSupport.h"

using namespace engine;
using store_test::StoreFolder;

namespace {

// The keys are all different, which ExpectHolds relies on when it compares the number of entries.
// Texts with an embedded NUL pass their length, 4 or 7, because the constructor would otherwise
// stop at the first NUL. The ints are spelled int32_t so that they select that alternative of the
// value type.
std::vector<StoreEntry> RoundTripTable() {
  const std::string unicode = "Ünïcödé 日本語 العربية ไทย 🎉";
  return {
      {"int zero", int32_t{0}},
      {"int min", int32_t{INT32_MIN}},
      {"int max", int32_t{INT32_MAX}},
      {"int minus one", int32_t{-1}},
      {"float zero", 0.0f},
      {"float negative zero", -0.0f},
      {"float tenth", 0.1f},
      {"float negative", -1234.5678f},
      {"float smallest normal", FLT_MIN},
      {"float smallest subnormal", std::numeric_limits<float>::denorm_min()},
      {"float max", FLT_MAX},
      {"float lowest", -FLT_MAX},
      {"float inf", std::numeric_limits<float>::infinity()},
      {"float minus inf", -std::numeric_limits<float>::infinity()},
      {"float nan with payload", std::bit_cast<float>(0x7fc12345u)},
      {"string empty", std::string()},
      {"string unicode", unicode},
      {"string embedded nul", std::string("a\0b\0", 4)},
      {"string long", std::string(200000, 'x')},
      {"string sql", std::string("'); DROP TABLE prefs; --")},
      {"", std::string("the empty key")},
      {unicode, int32_t{7}},
      {std::string("key\0nul", 7), int32_t{8}},
  };
}

/// Same type and same bits (so NaN equals itself and -0 differs from 0).
::testing::AssertionResult SameValue(const StoreValue& expected, const StoreValue& actual) {
  // A value that came back as another type fails here, before std::get could throw on it.
  bool same = expected.index() == actual.index();
  if (same && std::holds_alternative<float>(expected)) {
    same = std::bit_cast<uint32_t>(std::get<float>(expected)) == std::bit_cast<uint32_t>(std::get<float>(actual));
  } else if (same) {
    // Ints and strings have no two representations that compare equal, so the variant's own
    // comparison is exact for them.
    same = expected == actual;
  }
  if (same) return ::testing::AssertionSuccess();
  // Names only the types, since one table value is 200000 characters long; the caller's trace
  // names the key.
  return ::testing::AssertionFailure() << "stored " << StoreTypeName(expected) << " read back as "
                                       << StoreTypeName(actual);
}

/// Reads the entry through the typed getter of its type, with a default that is never a table value.
StoreValue ReadTyped(const Store& store, const StoreEntry& entry) {
  // The numbers follow the order of the alternatives in StoreValue: int, float, string. Reordering
  // them would call the wrong getter.
  switch (entry.value.index()) {
    case 0: return store.GetInt(entry.key, 424242);
    case 1: return store.GetFloat(entry.key, 424242.0f);
    default: return store.GetString(entry.key, "<default>");
  }
}

void Write(Store& store, const StoreEntry& entry) {
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // Decided at compile time, so each type compiles only its own setter call. Whatever is
        // neither int32_t nor float falls to SetString.
        if constexpr (std::is_same_v<T, int32_t>) store.SetInt(entry.key, v);
        else if constexpr (std::is_same_v<T, float>) store.SetFloat(entry.key, v);
        else store.SetString(entry.key, v);
      },
      entry.value);
}

void ExpectHolds(const Store& store, const std::vector<StoreEntry>& table, const char* when) {
  SCOPED_TRACE(when);
  for (const auto& entry : table) {
    SCOPED_TRACE("key '" + entry.key + "'");
    // Asked separately from the value, so that a missing key is told apart from a wrong value.
    EXPECT_TRUE(store.HasKey(entry.key));
    EXPECT_TRUE(SameValue(entry.value, ReadTyped(store, entry)));
  }
  const auto snapshot = store.Snapshot();
  // With every table key found above, an equal count means the store holds nothing else. The loop
  // below indexes the snapshot.
  ASSERT_EQ(snapshot.size(), table.size());
  // Strictly ascending, so this checks both the key order and that no key appears twice.
  for (size_t i = 1; i < snapshot.size(); ++i) EXPECT_LT(snapshot[i - 1].key, snapshot[i].key);
}

using StoreValuesTest = StoreFolder;

TEST_F(StoreValuesTest, EveryValueReadsBackExactlyInMemoryAndAfterReopen) {
  const auto table = RoundTripTable();
  Store& store = Store::Open(dir);
  ASSERT_EQ(store.path(), file);
  for (const auto& entry : table) Write(store, entry);
  ExpectHolds(store, table, "in memory");

  // No Flush before it: closing alone has to bring every pending change to the file.
  Store::Close();
  ExpectHolds(Store::Open(dir), table, "after reopening");
}

TEST_F(StoreValuesTest, ReadingAnotherTypeGivesTheDefault) {
  Store& store = Store::Open(dir);
  store.SetInt("i", 5);
  store.SetFloat("f", 2.5f);
  // A text that looks like a number must still not be read as one.
  store.SetString("s", "5");
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "in memory" : "after reopening");
    // Only the chosen branch is evaluated, so the first pass reads the open store and the second
    // opens the file.
    Store& s = pass == 0 ? store : Store::Open(dir);
    EXPECT_EQ(s.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("i", "d"), "d");
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_EQ(s.GetString("f", "d"), "d");
    EXPECT_EQ(s.GetInt("s", -1), -1);
    EXPECT_EQ(s.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("absent", 9), 9);
    EXPECT_TRUE(s.HasKey("s"));
    // Ends the first pass by writing the values out for the second; neither reference is used
    // after it.
    Store::Close();
  }
}

TEST_F(StoreValuesTest, WritingAnotherTypeReplacesTheValue) {
  Store& store = Store::Open(dir);
  store.SetInt("k", 3);
  // Puts the int into the file first, so the string has to replace a stored row and not just a
  // pending change.
  store.Flush();
  store.SetString("k", "three");
  Store::Close();
  Store& reopened = Store::Open(dir);
  EXPECT_EQ(reopened.GetString("k"), "three");
  // The old int must be gone, not kept beside the string under the same key.
  EXPECT_EQ(reopened.GetInt("k", -1), -1);
}

TEST_F(StoreValuesTest, DeletesLastAcrossReopen) {
  Store& store = Store::Open(dir);
  store.SetInt("kept", 1);
  store.SetInt("deleted later", 2);
  store.SetInt("deleted at once", 3);
  store.DeleteKey("deleted at once");  // same batch as its write
  store.Flush();
  store.DeleteKey("deleted later");  // a later batch than its write
  EXPECT_FALSE(store.HasKey("deleted later"));
  EXPECT_EQ(store.GetInt("deleted later", -1), -1);
  Store::Close();

  Store& reopened = Store::Open(dir);
  EXPECT_TRUE(reopened.HasKey("kept"));
  EXPECT_FALSE(reopened.HasKey("deleted later"));
  EXPECT_FALSE(reopened.HasKey("deleted at once"));
  // Counts what is left, so an entry under any other key would be noticed too.
  EXPECT_EQ(reopened.Snapshot().size(), 1u);
}

TEST_F(StoreValuesTest, DeleteAllDropsOnlyWhatCameBefore) {
  Store& store = Store::Open(dir);
  store.SetInt("old flushed", 1);
  // Splits the old entries into one already in the file and one still pending; DeleteAll has to
  // drop both.
  store.Flush();
  store.SetInt("old pending", 2);
  store.DeleteAll();
  store.SetInt("new", 3);
  // A key that was pending before DeleteAll starts a new change of its own, in the same batch.
  store.SetInt("old pending", 4);
  // Two writes after the wipe: the later one, 5, must win over both 4 and the wiped 2.
  store.SetInt("old pending", 5);
  EXPECT_FALSE(store.HasKey("old flushed"));
  Store::Close();

  const auto snapshot = Store::Open(dir).Snapshot();
  // Stops the test here if the count is wrong, since the lines below index both entries. Snapshot
  // is in key order, so "new" comes before "old pending".
  ASSERT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[0].key, "new");
  EXPECT_TRUE(SameValue(int32_t{3}, snapshot[0].value));
  EXPECT_EQ(snapshot[1].key, "old pending");
  EXPECT_TRUE(SameValue(int32_t{5}, snapshot[1].value));
}

TEST_F(StoreValuesTest, CurrentWithNothingInstalledIsAWorkingMemoryStore) {
  // SetUp installs no store, but closing first makes sure that Current starts with none.
  Store::Close();
  Store& store = Store::Current();
  EXPECT_TRUE(store.path().empty());
  store.SetInt("a", 1);
  EXPECT_EQ(Store::Current().GetInt("a"), 1);
  // Succeeds although there is no file to write to.
  EXPECT_TRUE(store.Flush());
  // Current made one store and keeps returning it, which is why the entry above was found.
  EXPECT_EQ(&Store::Current(), &store);

  Store& fresh = Store::UseInMemory();
  // UseInMemory starts an empty store in place of the current one, so the old entry is not carried
  // over.
  EXPECT_FALSE(fresh.HasKey("a"));
  // Neither memory store may leave a file in the test's folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(StoreValuesTest, OpeningAgainSeesWhatThePreviousStoreWrote) {
  Store::Open(dir).SetInt("a", 1);
  // No Close: Open closes the previous store (which commits) before reading the file.
  EXPECT_EQ(Store::Open(dir).GetInt("a"), 1);
}

}  // namespace
