// A store file that cannot be used for any reason but damage stays where it is, untouched, and the store
// says why it cannot save; it keeps trying and writes what was played once the file can be used again.
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "support/NoAccessOverride.h"

using namespace engine;
using store_test::DiskRows;
using store_test::StoreFolder;
using store_test::WriteLock;
using test_support::NoAccessOverride;

namespace {

namespace fs = std::filesystem;

// Short waits: locks are held past the busy time-out all the same, and the retries still come by themselves.
constexpr StoreTimings kQuick{std::chrono::milliseconds(50), std::chrono::milliseconds(50)};

// An unopenable file gives an empty string, the same as an empty file, so a comparison means
// something only if the file can be read at both moments. The tests read before the file is
// blocked and after that is undone.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Waits (bounded) until the store reports `problem`; the writer retries on its own schedule.
bool AwaitProblem(const Store& store, StoreProblem problem) {
  // At most 150 sleeps of 100 ms, about 15 seconds: enough for a slow machine, yet a writer that
  // never gets through still ends the test.
  for (int i = 0; i < 150 && store.saveProblem() != problem; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  // The loop also ends when its tries run out, so the state is asked once more rather than taken
  // as reached.
  return store.saveProblem() == problem;
}

// Leaves a closed store behind, so its two entries are in the file before a test blocks it. 1234
// is the value by which the tests tell a loaded store from one that began empty.
void WriteProgress(const std::string& dir) {
  Store& store = Store::Open(dir);
  store.SetInt("Total Coin", 1234);
  store.SetString("StartVersion", "1.0");
  Store::Close();
}

// One cause that keeps the store from its file, with what the store must report. The action hands
// back its own undo, so whatever the block needs to stay alive is held by that closure.
struct Blocked {
  const char* name;
  /// Makes the file unusable (the progress is already in it); the returned action undoes that.
  std::function<std::function<void()>(const std::string& dir, const std::string& file)> apply;
  // Expected from saveProblem() straight after Open, before any change is made.
  StoreProblem problem;
  /// The store starts from the file's entries (it could still read them).
  bool progressKept;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Blocked& b, std::ostream* os) { *os << b.name; }

class StoreOpenFailureTest : public StoreFolder, public ::testing::WithParamInterface<Blocked> {};

// Each cause runs through the same steps: save progress, block the file, open, try to save, close,
// unblock. The file must come out byte for byte as it went in.
TEST_P(StoreOpenFailureTest, LeavesTheFileInPlaceUntouchedAndSaysWhy) {
  WriteProgress(dir);
  const std::string before = ReadBytes(file);
  std::function<void()> undo;
  {
    NoAccessOverride asAPlayer;
    // Applied only after the bytes were taken, since some causes make the file unreadable for the
    // test as well.
    undo = GetParam().apply(dir, file);
    LogCapture log;
    Store& store = Store::Open(dir, kQuick);
    EXPECT_EQ(store.saveProblem(), GetParam().problem);
    EXPECT_TRUE(log.Contains("it is left as it is")) << ::testing::PrintToString(log.Lines());
    EXPECT_FALSE(log.Contains("moved to")) << ::testing::PrintToString(log.Lines());
    // Only the read-only case can load the entries and gives 1234; the others start empty, and the
    // missing key reads as 0.
    EXPECT_EQ(store.GetInt("Total Coin"), GetParam().progressKept ? 1234 : 0);
    // Gives Flush something to commit; without a change, a failed save would have nothing to show.
    // Close then has to leave this entry unwritten too.
    store.SetInt("played", 1);
    EXPECT_FALSE(store.Flush());
    Store::Close();
  }
  // Has to run before the checks: with the folder still at mode 0, looking up or reading a file in
  // it would fail. TearDown also needs the access back to remove the folder.
  undo();
  // symlink_status looks at the entry itself, so a link moved aside would be noticed even if its
  // target does not exist.
  EXPECT_FALSE(fs::exists(fs::symlink_status(file + ".corrupt-1")));
  EXPECT_TRUE(ReadBytes(file) == before);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, StoreOpenFailureTest,
    ::testing::Values(
        Blocked{"ModeZeroFile",
                [](const std::string&, const std::string& file) -> std::function<void()> {
                  chmod(file.c_str(), 0);
                  return [file] { chmod(file.c_str(), 0644); };
                },
                StoreProblem::NoAccess, false},
        Blocked{"ReadOnlyFile",
                [](const std::string&, const std::string& file) -> std::function<void()> {
                  // Reading stays allowed, which is why this case alone expects the progress to be
                  // kept.
                  chmod(file.c_str(), 0444);
                  return [file] { chmod(file.c_str(), 0644); };
                },
                StoreProblem::ReadOnly, true},
        Blocked{"UnreadableFolder",
                [](const std::string& dir, const std::string&) -> std::function<void()> {
                  // The file keeps its own mode; it is the path to it that can no longer be
                  // walked.
                  chmod(dir.c_str(), 0);
                  return [dir] { chmod(dir.c_str(), 0755); };
                },
                StoreProblem::NoAccess, false},
        Blocked{"LockedByAnotherProgram",
                [](const std::string&, const std::string& file) -> std::function<void()> {
                  // std::function needs a copyable closure, which a shared pointer gives for any
                  // lock type; it also keeps the lock held until the undo runs. This case expects
                  // no entries to be loaded, so the lock has to shut out readers as well as
                  // writers.
                  auto lock = std::make_shared<WriteLock>(file, WriteLock::kEveryone);
                  return [lock] { lock->Release(); };
                },
                StoreProblem::Locked, false}),
    [](const auto& p) { return std::string(p.param.name); });

using StoreComesBackTest = StoreFolder;

TEST_F(StoreComesBackTest, ADanglingSymlinkIsLeftAndNotReportedAsMoved) {
  // The folder "gone" is never created, so no database can be created through the link either.
  fs::create_symlink(dir + "/gone/prefs.sqlite", file);
  LogCapture log;
  Store& store = Store::Open(dir, kQuick);
  EXPECT_EQ(store.saveProblem(), StoreProblem::NoAccess);
  EXPECT_FALSE(log.Contains("moved to")) << ::testing::PrintToString(log.Lines());
  Store::Close();
  // True for the link itself even though its target is missing, where exists() would follow it and
  // say false.
  EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(StoreComesBackTest, AnUnusableDataFolderKeepsChangesInMemory) {
  const std::string blocker = dir + "/not-a-folder";
  // A regular file stands where a parent folder is needed, so creating the data folder fails
  // whatever the permissions are. The temporary stream closes at the end of the statement, before
  // Open runs.
  std::ofstream(blocker) << "x";
  LogCapture log;
  Store& store = Store::Open(blocker + "/data", kQuick);
  EXPECT_TRUE(log.Contains("cannot create the data folder"));
  // Only that there is a problem is checked; which one is left open.
  EXPECT_NE(store.saveProblem(), StoreProblem::None);
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.Flush());
}

TEST_F(StoreComesBackTest, ChangesMadeWhileTheFileWasReadOnlyAreWrittenOnceItIsWritable) {
  WriteProgress(dir);
  NoAccessOverride asAPlayer;
  chmod(file.c_str(), 0444);
  Store& store = Store::Open(dir, kQuick);
  ASSERT_EQ(store.saveProblem(), StoreProblem::ReadOnly);
  store.SetInt("Total Coin", 1300);
  // Hands the change over while the file still refuses writes, so that it has to survive failed
  // tries and go in by a later one.
  Engine::Tick(Store::kHandOverInterval);
  chmod(file.c_str(), 0644);
  ASSERT_TRUE(AwaitProblem(store, StoreProblem::None));
  EXPECT_TRUE(store.Flush());
  Store::Close();
  // 1300 replaces the loaded 1234, and the untouched StartVersion shows that the rest of the file
  // was kept.
  EXPECT_EQ(DiskRows(file),
            (std::map<std::string, std::string>{{"StartVersion", "string:1.0"}, {"Total Coin", "int:1300"}}));
}

// A run that could not even read the file began as a new game: its state is no update of the file's.
TEST_F(StoreComesBackTest, AGameStartedFromNothingNeverOverwritesTheFileWhenItComesBack) {
  WriteProgress(dir);
  const auto before = DiskRows(file);
  {
    NoAccessOverride asAPlayer;
    chmod(file.c_str(), 0);
    Store& store = Store::Open(dir, kQuick);
    // Starts after Open, so the message awaited below can only come from a later try.
    LogCapture log;
    // Would replace the saved 1234 if this run's state ever reached the file.
    store.SetInt("Total Coin", 50);
    Engine::Tick(Store::kHandOverInterval);
    chmod(file.c_str(), 0644);
    // Waits for the message because saveProblem() is expected to stay set here, so it cannot show
    // that the writer has looked at the file again.
    for (int i = 0; i < 150 && !log.Contains("holds progress this run did not start from"); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(log.Contains("holds progress this run did not start from"));
    EXPECT_NE(store.saveProblem(), StoreProblem::None);
    Store::Close();
  }
  // Read after Close, so neither a retry nor the final commit may have written the 50.
  EXPECT_EQ(DiskRows(file), before);
}

TEST_F(StoreComesBackTest, AFileLockedForFiveSecondsMidGameLosesNothing) {
  Store& store = Store::Open(dir, kQuick);
  store.SetInt("level", 1);
  ASSERT_TRUE(store.Flush());
  {
    WriteLock lock(file);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (int level = 2; std::chrono::steady_clock::now() < until; ++level) {
      store.SetInt("level", level);
      // A new key each round: a lost batch leaves a gap here, while "level" alone would show only
      // the newest value.
      store.SetString("answered-" + std::to_string(level), "right");
      Engine::Tick(Store::kHandOverInterval);
      // About 20 rounds fit into the five seconds, each handing over a batch of its own while the
      // lock is held.
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    EXPECT_EQ(store.saveProblem(), StoreProblem::Locked);
  }
  ASSERT_TRUE(AwaitProblem(store, StoreProblem::None));
  std::map<std::string, std::string> played;
  for (const StoreEntry& e : store.Snapshot()) {
    // Builds the same "type:value" text as DiskRows. "level" is the only int, so every other entry
    // can be fetched as a string; std::get would throw on another type.
    played[e.key] = std::string(StoreTypeName(e.value)) + ":" +
                    (e.key == "level" ? std::to_string(std::get<int32_t>(e.value)) : std::get<std::string>(e.value));
  }
  Store::Close();
  // Some 20 entries are expected; asking for more than 10 leaves room for a slow machine and keeps
  // the comparison below from passing on two nearly empty maps.
  EXPECT_GT(played.size(), 10u);
  EXPECT_EQ(DiskRows(file), played);
}

}  // namespace
