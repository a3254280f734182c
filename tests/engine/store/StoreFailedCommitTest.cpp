// A commit that fails (another connection holds the write lock past the busy time-out) keeps its
// changes: they must still reach the file when the store closes, even with nothing changed after.
#include <chrono>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/scene/Engine.h"

using namespace engine;
using store_test::DiskRows;
using store_test::StoreFolder;
using store_test::WriteLock;

namespace {

using StoreFailedCommitTest = StoreFolder;

// Short waits: the lock is held past the busy time-out all the same, and the retry still has to come by itself.
constexpr StoreTimings kQuick{std::chrono::milliseconds(50), std::chrono::milliseconds(50)};

TEST_F(StoreFailedCommitTest, AFailedBatchReachesTheFileAtClose) {
  Store& store = Store::Open(dir, kQuick);
  store.SetInt("before", 1);
  ASSERT_TRUE(store.Flush());

  WriteLock lock(file);
  store.SetInt("progress", 7);
  ASSERT_FALSE(store.Flush());
  EXPECT_GE(store.stats().failedCommits, 1u);
  lock.Release();

  Store::Close();
  EXPECT_EQ(DiskRows(file), (std::map<std::string, std::string>{{"before", "int:1"}, {"progress", "int:7"}}));
}

// The batches that pile up behind a failed one go in one commit: per key, the newest change wins,
// deletes included.
TEST_F(StoreFailedCommitTest, BatchesBehindAFailedOneMergeKeyByKey) {
  Store& store = Store::Open(dir);
  store.SetInt("before", 1);
  ASSERT_TRUE(store.Flush());

  WriteLock lock(file);
  store.SetInt("progress", 7);
  store.SetInt("dropped", 1);
  ASSERT_FALSE(store.Flush());
  store.SetInt("progress", 8);
  store.DeleteKey("before");
  store.DeleteKey("dropped");
  store.SetInt("after", 2);
  Engine::PauseChanged().Emit(true);  // hands over without waiting
  lock.Release();

  Store::Close();
  EXPECT_EQ(DiskRows(file), (std::map<std::string, std::string>{{"after", "int:2"}, {"progress", "int:8"}}));
}

// A paused game hands its batch over and may then be killed without another change: the writer must
// not wait for one to try again.
TEST_F(StoreFailedCommitTest, AFailedBatchIsRetriedWithoutAnotherChange) {
  Store& store = Store::Open(dir, kQuick);
  store.SetInt("before", 1);
  ASSERT_TRUE(store.Flush());
  {
    WriteLock lock(file);
    store.SetInt("progress", 7);
    ASSERT_FALSE(store.Flush());
  }
  // Polls the file (bounded) rather than timing the writer.
  std::map<std::string, std::string> rows;
  for (int i = 0; i < 100 && rows.count("progress") == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    rows = DiskRows(file);
  }
  EXPECT_EQ(rows, (std::map<std::string, std::string>{{"before", "int:1"}, {"progress", "int:7"}}));
  Store::Close();
}

}  // namespace
