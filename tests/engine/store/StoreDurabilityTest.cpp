// Changes of durable keys (credits) go to the writer at the frame end they were made in, and their
// commit is followed by a sync of the log; other changes keep the hand-over interval and never sync.
#include "StoreTestSupport.h"
#include "engine/scene/Engine.h"

using namespace engine;
using store_test::DiskRows;
using store_test::StoreFolder;

namespace {

class StoreDurabilityTest : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    Store::SetDurableKeys([](std::string_view key) { return key == "coins"; });
  }
  void TearDown() override {
    StoreFolder::TearDown();
    Store::SetDurableKeys(nullptr);
  }
};

TEST_F(StoreDurabilityTest, ACreditIsHandedOverAtItsFrameEndAndSynced) {
  Store& store = Store::Open(dir);
  store.SetInt("level", 3);
  Engine::Tick(1.0f / 60.0f);
  ASSERT_EQ(store.stats().handOvers, 0u) << "an ordinary change waits for the interval";

  store.SetInt("coins", 300);
  Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(store.stats().handOvers, 1u);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(DiskRows(file), (std::map<std::string, std::string>{{"coins", "int:300"}, {"level", "int:3"}}));
  EXPECT_EQ(store.stats().syncs, 1u);

  // Deleting a credit is a durable change too; ordinary commits add no sync.
  store.SetInt("level", 4);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.stats().syncs, 1u);
  store.DeleteKey("coins");
  Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(store.stats().handOvers, 3u);
}

TEST_F(StoreDurabilityTest, WithoutDurableKeysNothingIsSynced) {
  Store::SetDurableKeys(nullptr);
  Store& store = Store::Open(dir);
  store.SetInt("coins", 300);
  Engine::Tick(1.0f / 60.0f);
  EXPECT_EQ(store.stats().handOvers, 0u);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.stats().syncs, 0u);
}

}  // namespace
