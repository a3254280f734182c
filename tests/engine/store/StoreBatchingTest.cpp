// When changes reach the file: at frame ends no more often than the hand-over interval, and at once on
// pause, quit, scene unloading, Flush and Close. A second connection shows what was committed.
#include <cmath>
#include <functional>

#include "StoreTestSupport.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using store_test::DiskRows;
using store_test::StoreFolder;

namespace {

using StoreBatchingTest = StoreFolder;

TEST_F(StoreBatchingTest, FrameEndsHandOverOnceTheIntervalHasPassed) {
  Store& store = Store::Open(dir);
  store.SetInt("a", 1);
  EXPECT_TRUE(DiskRows(file).empty());

  Engine::Tick(0.1f);
  EXPECT_EQ(store.stats().handOvers, 0u);
  EXPECT_EQ(store.stats().pendingChanges, 1u);
  EXPECT_TRUE(DiskRows(file).empty());

  Engine::Tick(0.2f);
  EXPECT_EQ(store.stats().handOvers, 1u);
  EXPECT_EQ(store.stats().pendingChanges, 0u);
  // Nothing is pending any more, so this only waits for the writer.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.stats().handOvers, 1u);
  EXPECT_EQ(DiskRows(file), (std::map<std::string, std::string>{{"a", "int:1"}}));

  // The interval counts from the last hand-over.
  store.SetInt("b", 2);
  Engine::Tick(0.1f);
  EXPECT_EQ(store.stats().handOvers, 1u);
  Engine::Tick(0.16f);
  EXPECT_EQ(store.stats().handOvers, 2u);
}

TEST_F(StoreBatchingTest, SixtyFramesPerSecondHandOverFourTimesASecond) {
  Store& store = Store::Open(dir);
  for (int frame = 0; frame < 60; ++frame) {
    store.SetInt("frame", frame);
    Engine::Tick(1.0f / 60.0f);
  }
  EXPECT_EQ(store.stats().handOvers, 4u);
}

TEST_F(StoreBatchingTest, AChangeAfterAQuietSpellGoesAtTheNextFrameEnd) {
  Store& store = Store::Open(dir);
  for (int frame = 0; frame < 30; ++frame) Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(store.stats().handOvers, 0u);
  store.SetInt("a", 1);
  Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(store.stats().handOvers, 1u);
}

TEST_F(StoreBatchingTest, ABatchHoldsTheLastChangeOfEachKey) {
  Store& store = Store::Open(dir);
  store.SetInt("gone", 1);
  store.Flush();
  for (int i = 0; i < 50; ++i) store.SetInt("counter", i);
  store.SetString("counter", "final");
  store.DeleteKey("gone");
  store.SetFloat("temp", 1.0f);
  store.DeleteKey("temp");
  EXPECT_EQ(store.stats().pendingChanges, 3u);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.stats().commits, 2u);
  EXPECT_EQ(DiskRows(file), (std::map<std::string, std::string>{{"counter", "string:final"}}));
}

// A value written every frame (the lives clock while the hearts are full, say) must not keep the
// writer busy while it stays what the store holds, whether pending, committed or read from the file.
TEST_F(StoreBatchingTest, WritingTheHeldValueAgainCommitsNothing) {
  auto writeEveryFrameForASecond = [](Store& store) {
    for (int frame = 0; frame < 60; ++frame) {
      store.SetInt("i", 1);
      store.SetFloat("f", 0.0f);
      store.SetString("s", "x");
      Engine::Tick(1.0f / 60.0f);
    }
  };
  Store& store = Store::Open(dir);
  writeEveryFrameForASecond(store);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.stats().handOvers, 1u) << "only the first frame changed anything";
  EXPECT_EQ(store.stats().commits, 1u);
  Store::Close();

  Store& reopened = Store::Open(dir);
  writeEveryFrameForASecond(reopened);
  ASSERT_TRUE(reopened.Flush());
  EXPECT_EQ(reopened.stats().handOvers, 0u);
  EXPECT_EQ(reopened.stats().commits, 0u);

  // Equal in value but not in type or bits, or written again after a delete: each is a change.
  reopened.SetFloat("i", 1.0f);
  reopened.SetFloat("f", -0.0f);
  reopened.DeleteKey("s");
  reopened.SetString("s", "x");
  EXPECT_EQ(reopened.stats().pendingChanges, 3u);
  ASSERT_TRUE(reopened.Flush());
  EXPECT_EQ(reopened.stats().commits, 1u);
  Store::Close();
  EXPECT_EQ(Store::Open(dir).GetFloat("i"), 1.0f);
  EXPECT_TRUE(std::signbit(Store::Current().GetFloat("f")));
}

struct ForcedHandOver {
  const char* name;
  std::function<void(Store&)> trigger;
  bool waitsForCommit;
};

void PrintTo(const ForcedHandOver& f, std::ostream* os) { *os << f.name; }

class StoreForcedHandOverTest : public StoreFolder, public ::testing::WithParamInterface<ForcedHandOver> {};

TEST_P(StoreForcedHandOverTest, HandsOverWithoutWaitingForAFrameEnd) {
  Store& store = Store::Open(dir);
  store.SetInt("a", 1);
  GetParam().trigger(store);
  EXPECT_EQ(store.stats().handOvers, 1u);
  EXPECT_EQ(store.stats().pendingChanges, 0u);
  if (!GetParam().waitsForCommit) {
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(store.stats().handOvers, 1u);
  }
  EXPECT_EQ(DiskRows(file), (std::map<std::string, std::string>{{"a", "int:1"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Triggers, StoreForcedHandOverTest,
    ::testing::Values(ForcedHandOver{"Pause", [](Store&) { Engine::SetPaused(true); }, false},
                      ForcedHandOver{"Resume", [](Store&) { Engine::PauseChanged().Emit(false); }, false},
                      ForcedHandOver{"SceneUnloading", [](Store&) { SceneManager::SceneUnloading().Emit("Game"); }, false},
                      ForcedHandOver{"Quit", [](Store&) { Engine::RequestQuit(); }, true},
                      ForcedHandOver{"Flush", [](Store& s) { ASSERT_TRUE(s.Flush()); }, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(StoreBatchingTest, CloseCommitsWhatIsPending) {
  Store::Open(dir).SetInt("a", 1);
  Store::Close();
  EXPECT_EQ(DiskRows(file), (std::map<std::string, std::string>{{"a", "int:1"}}));
}

TEST_F(StoreBatchingTest, AMemoryStoreIgnoresTheHooks) {
  Store& store = Store::UseInMemory();
  store.SetInt("a", 1);
  Engine::Tick(1.0f);
  Engine::SetPaused(true);
  EXPECT_EQ(store.stats().handOvers, 0u);
  EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
