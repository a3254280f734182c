// A store file that cannot be read is moved aside and a fresh store starts; nothing crashes.
#include <fstream>
#include <functional>
#include <iterator>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"

using namespace engine;
using store_test::StoreFolder;

namespace {

// A missing file gives an empty string, so comparing the moved copy with the damaged bytes also
// fails when nothing was moved.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before anything opens it.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The same size and seed give the same bytes, so a test can build the expected content again
// instead of keeping it. The unsigned arithmetic wraps by definition. Bits 16 to 23 are taken
// because the lowest bits of such a generator repeat quickly: seed 1 becomes 1103527590, whose
// first byte is 0xC6.
std::string Garbage(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (auto& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<char>(seed >> 16);
  }
  return bytes;
}

struct Damage {
  const char* name;
  // Must leave the damaged file with no store open on it; the cases that first fill a store close
  // it before touching the bytes.
  std::function<void(const std::string& dir, const std::string& file)> apply;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class StoreRecoveryTest : public StoreFolder, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreRecoveryTest, MovesTheFileAsideAndStartsFresh) {
  GetParam().apply(dir, file);
  // Taken between damage and opening, because after Open the same path belongs to the fresh store.
  const std::string damaged = ReadBytes(file);

  LogCapture log;
  Store& store = Store::Open(dir);
  EXPECT_TRUE(log.Contains("unreadable")) << ::testing::PrintToString(log.Lines());
  // The fresh store takes over the usual path, not a new name.
  EXPECT_EQ(store.path(), file);
  EXPECT_TRUE(store.Snapshot().empty());
  // Compared as a flag: the bytes are not worth printing.
  EXPECT_TRUE(ReadBytes(file + ".corrupt-1") == damaged);

  store.SetInt("after", 1);
  Store::Close();
  log.Clear();
  // Opening a second time shows that the replacement is a sound file: the entry is back and no
  // second recovery is reported.
  EXPECT_EQ(Store::Open(dir).GetInt("after"), 1);
  EXPECT_FALSE(log.Contains("unreadable"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, StoreRecoveryTest,
    ::testing::Values(
        // SQLite itself may delete a log that holds no valid frame; either way recovery must work.
        Damage{"GarbageFileAndLog",
               [](const std::string&, const std::string& file) {
                 WriteBytes(file, Garbage(8192, 1));
                 WriteBytes(file + "-wal", Garbage(4096, 2));
               }},
        Damage{"OverwrittenPages",
               [](const std::string& dir, const std::string& file) {
                 Store& store = Store::Open(dir);
                 // 2000 values of 40 characters are at least 80000 bytes, well past the part
                 // overwritten below.
                 for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
                 Store::Close();
                 std::string bytes = ReadBytes(file);
                 ASSERT_GT(bytes.size(), 16384u);
                 // Replaces bytes 4096 to 12287. The file header lies before them and stays valid,
                 // so the damage shows only when later pages are read.
                 bytes.replace(4096, 8192, Garbage(8192, 3));
                 WriteBytes(file, bytes);
               }},
        // Found by fuzzing: a header naming a schema format SQLite does not know reads as a plain error.
        Damage{"UnknownSchemaFormat",
               [](const std::string& dir, const std::string& file) {
                 Store& store = Store::Open(dir);
                 store.SetInt("key", 1);
                 Store::Close();
                 std::string bytes = ReadBytes(file);
                 ASSERT_GT(bytes.size(), 48u);
                 // The schema format is a four-byte big-endian number at offset 44, so byte 47 is
                 // its lowest. 9 is above 4, the highest format SQLite defines.
                 bytes[47] = 9;
                 WriteBytes(file, bytes);
               }},
        Damage{"TruncatedFile",
               [](const std::string& dir, const std::string& file) {
                 Store& store = Store::Open(dir);
                 for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
                 Store::Close();
                 // Cuts the file at 12388 bytes, 100 bytes into a 4096-byte block, while the
                 // header still describes the longer file.
                 std::filesystem::resize_file(file, 3 * 4096 + 100);
               }}),
    [](const auto& p) { return std::string(p.param.name); });

using StoreRecoveryCountTest = StoreFolder;

TEST_F(StoreRecoveryCountTest, ASecondDamagedFileTakesTheNextNumber) {
  WriteBytes(file, Garbage(4096, 4));
  Store::Open(dir);
  Store::Close();
  // The first Open put a fresh store at this path; after Close it is overwritten with different
  // garbage, so the two moved files can be told apart.
  WriteBytes(file, Garbage(4096, 5));
  Store::Open(dir);
  // The first copy must still hold its own bytes: a second recovery may not overwrite it.
  EXPECT_TRUE(ReadBytes(file + ".corrupt-1") == Garbage(4096, 4));
  EXPECT_TRUE(ReadBytes(file + ".corrupt-2") == Garbage(4096, 5));
}

}  // namespace
