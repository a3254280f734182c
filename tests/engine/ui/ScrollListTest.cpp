/*
 * Checks that ScrollList shows a long list with a small pool of rows, rebinding them as it
 * scrolls. The fixture opens a list with callbacks that count built rows and record each bind as a
 * row and index pair. Tests then read the scroll position, the bound indexes and the world
 * positions of the rows. Row i of the data sits in pool slot i modulo the pool size.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "engine/ui/ScrollList.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A 500-unit viewport over rows 100 units high: six rows cover any scroll offset.
class ScrollListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node& root = ui_test::LoadScene([](Node& r) { ui_test::Box(r, "list", {0, 0}, {600, 500}); });
    list = &root.Find("list")->AddComponent<ScrollList>();
  }
  void Open(int rows, int start) {
    list->Open([this](Node&) { ++built; }, rows, 100, start,
               [this](Node& row, int index) { binds.emplace_back(&row, index); });
  }
  // A set hides order and merges duplicates, so two rows bound to the same index show up as a
  // missing entry.
  std::set<int> BoundIndexes() const {
    std::set<int> out;
    for (Node* r : list->rows()) out.insert(list->IndexOf(*r));
    return out;
  }
  // World y of the top edge of `row`.
  static float TopOf(const Node& row) { return row.WorldBounds().y + row.WorldBounds().height; }

  ScrollList* list = nullptr;
  int built = 0;
  std::vector<std::pair<Node*, int>> binds;
};

TEST_F(ScrollListTest, OpenBuildsOnlyTheRowsThatCanShow) {
  Open(50, 0);
  EXPECT_EQ(built, 6);
  EXPECT_EQ(list->rows().size(), 6u);
  EXPECT_EQ(BoundIndexes(), (std::set<int>{0, 1, 2, 3, 4, 5}));
  // The viewport is 500 high and centred at 0, so its top edge is at 250.
  EXPECT_FLOAT_EQ(TopOf(*list->rows()[0]), 250.0f) << "row 0 at the viewport's top edge";
  EXPECT_FLOAT_EQ(TopOf(*list->rows()[1]), 150.0f);
}

TEST_F(ScrollListTest, ShortListMakesOneRowPerItem) {
  Open(3, 0);
  EXPECT_EQ(list->rows().size(), 3u);
  // Three rows fill 300 of the 500 units, so the limit is 0, not negative.
  EXPECT_EQ(list->maxContentPosition(), 0.0f);
  list->ScrollTo(200);
  EXPECT_EQ(list->contentPosition(), 0.0f) << "nothing to scroll";
}

TEST_F(ScrollListTest, StartIndexScrollsItToTheTopAsFarAsTheEndAllows) {
  Open(50, 20);
  EXPECT_EQ(list->startIndex(), 20);
  EXPECT_EQ(list->firstBoundIndex(), 20);
  EXPECT_FLOAT_EQ(list->contentPosition(), 2000.0f);
  Node* row20 = list->rows()[20 % 6];
  EXPECT_FLOAT_EQ(TopOf(*row20), 250.0f);

  list->Close();
  binds.clear();
  Open(50, 48);
  // Index 48 at the top would need 4800, but the limit is 50 × 100 - 500 = 4500.
  EXPECT_FLOAT_EQ(list->contentPosition(), 4500.0f) << "the last row ends at the bottom edge";
  // Index 45 is the first visible row, yet binding starts at 44 so that six rows still end at 49.
  EXPECT_EQ(list->firstBoundIndex(), 44);
  EXPECT_EQ(BoundIndexes(), (std::set<int>{44, 45, 46, 47, 48, 49}));
}

TEST_F(ScrollListTest, ScrollingReusesRowsAndBindsOnlyNewIndexes) {
  Open(50, 0);
  const std::vector<Node*> rows = list->rows();
  binds.clear();
  list->ScrollTo(250);  // rows 2.5 .. 7.5 visible
  EXPECT_EQ(list->firstBoundIndex(), 2);
  EXPECT_EQ(list->rows(), rows) << "no new rows";
  EXPECT_EQ(built, 6);
  // The window moves from 0..5 to 2..7. Indexes 2 to 5 keep their rows; only 6 and 7 are bound, to
  // slots 0 and 1.
  ASSERT_EQ(binds.size(), 2u);
  EXPECT_EQ(binds[0], std::make_pair(rows[0], 6)) << "the row of index 0 moved down to show 6";
  EXPECT_EQ(binds[1], std::make_pair(rows[1], 7));
  // Index 6 starts 600 below the viewport's top, and scrolling lifts it by 250, giving -100.
  EXPECT_FLOAT_EQ(TopOf(*rows[0]), 250.0f - 600.0f + 250.0f);

  binds.clear();
  list->ScrollTo(0);
  EXPECT_EQ(list->firstBoundIndex(), 0);
  EXPECT_EQ(BoundIndexes(), (std::set<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(binds.size(), 2u);
}

TEST_F(ScrollListTest, ScrollIsClampedToTheContent) {
  Open(10, 0);
  list->ScrollTo(-300);
  EXPECT_EQ(list->contentPosition(), 0.0f);
  list->ScrollTo(99999);
  EXPECT_FLOAT_EQ(list->contentPosition(), 500.0f);
  EXPECT_EQ(list->firstBoundIndex(), 4);
}

TEST_F(ScrollListTest, ReopeningReplacesTheRows) {
  Open(50, 10);
  Open(5, 0);
  // The child count is read only after a tick, so the old content need not be gone when Open
  // returns.
  Engine::Tick(0.016f);
  EXPECT_EQ(list->rows().size(), 5u);
  EXPECT_EQ(list->node().childCount(), 1u) << "the old content is gone";
  EXPECT_EQ(list->firstBoundIndex(), 0);
}

}  // namespace
