/*
 * Checks where layout groups put their children by comparing world-space top-left corners inside a
 * group of known size. Children start at a stray position with their own sizes, and the group then
 * has to place them. Most tests call Arrange directly, while the vertical column test relies on
 * the engine tick. World y grows upwards, so each step down a column lowers the expected y.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A 1000 × 600 group centred at the origin: its top-left corner is (-500, 300).
class LayoutGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node& root = ui_test::LoadScene([](Node& r) { ui_test::Box(r, "group", {0, 0}, {1000, 600}); });
    group = root.Find("group");
  }
  // The position (77, 77) matches no expected corner, so a child the layout fails to move is
  // noticed. Names follow the current child count: c0, c1 and so on.
  Node& Child(Vec2 size) { return ui_test::Box(*group, "c" + std::to_string(group->childCount()), {77, 77}, size); }
  /// Top-left corner of a child in world space.
  static Vec2 TopLeft(const Node& n) {
    // The bounds' y is the bottom edge, so the height is added to reach the top. Using bounds
    // keeps the result independent of the pivot.
    const Rect b = n.WorldBounds();
    return {b.x, b.y + b.height};
  }

  Node* group = nullptr;
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingAndSpacing) {
  auto& h = group->AddComponent<HorizontalLayoutGroup>();
  // The first value insets the left edge and the third the top: -500 + 10 = -490 and 300 - 20 =
  // 280.
  h.padding = {10, 0, 20, 0};
  h.spacing = 5;
  Node& a = Child({100, 50});
  Node& b = Child({200, 80});
  b.rect().pivot = {0, 0};  // placement must not depend on the child's pivot
  h.Arrange();
  EXPECT_EQ(TopLeft(a), (Vec2{-490, 280}));
  // The second child starts after the first one's width and the gap: -490 + 100 + 5 = -385. Both
  // tops line up although the heights differ.
  EXPECT_EQ(TopLeft(b), (Vec2{-385, 280}));
  EXPECT_EQ(b.Size(), (Vec2{200, 80}));
}

struct AlignCase {
  TextAnchor alignment;
  Vec2 expected;  // top-left of the only child (100 × 50) in the padding-free group
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const AlignCase& c, std::ostream* os) { *os << "alignment " << static_cast<int>(c.alignment); }

class LinearAlignment : public LayoutGroupTest, public ::testing::WithParamInterface<AlignCase> {};

// With one child the block is the child itself. MiddleCenter puts its corner half a size from the
// origin, at (-50, 25); LowerRight gives 500 - 100 = 400 and -300 + 50 = -250.
TEST_P(LinearAlignment, ChildAlignmentPlacesTheBlock) {
  auto& v = group->AddComponent<VerticalLayoutGroup>();
  v.childAlignment = GetParam().alignment;
  Node& a = Child({100, 50});
  v.Arrange();
  EXPECT_EQ(TopLeft(a), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Anchors, LinearAlignment,
                         ::testing::Values(AlignCase{TextAnchor::UpperLeft, {-500, 300}},
                                           AlignCase{TextAnchor::MiddleCenter, {-50, 25}},
                                           AlignCase{TextAnchor::LowerRight, {400, -250}},
                                           AlignCase{TextAnchor::UpperCenter, {-50, 300}}));

TEST_F(LayoutGroupTest, VerticalColumnSkipsInactiveChildrenAndFollowsChangesEachFrame) {
  auto& v = group->AddComponent<VerticalLayoutGroup>();
  v.spacing = 10;
  Node& a = Child({100, 50});
  Node& hidden = Child({100, 50});
  Node& c = Child({100, 70});
  hidden.SetActive(false);
  // No Arrange call here: the tick alone must lay out the column.
  Engine::Tick(0.016f);
  EXPECT_EQ(TopLeft(a), (Vec2{-500, 300}));
  // The inactive child takes neither height nor spacing, so the third starts at 300 - 50 - 10 =
  // 240.
  EXPECT_EQ(TopLeft(c), (Vec2{-500, 240}));
  hidden.SetActive(true);
  Engine::Tick(0.016f);
  // Once active again, the child returns to its place in sibling order and pushes the third down
  // by 60, to 180.
  EXPECT_EQ(TopLeft(hidden), (Vec2{-500, 240}));
  EXPECT_EQ(TopLeft(c), (Vec2{-500, 180}));
}

TEST_F(LayoutGroupTest, FlexibleGridFillsRowsThatFit) {
  auto& g = group->AddComponent<GridLayoutGroup>();
  g.cellSize = {200, 100};
  g.spacing = {50, 20};
  g.childAlignment = TextAnchor::UpperCenter;
  std::vector<Node*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Child({1, 1}));
  g.Arrange();
  // (1000 + 50) / 250 = 4 columns; the block is 4 × 200 + 3 × 50 = 950 wide, centred.
  EXPECT_EQ(g.GridCounts(), (Vec2{4, 2}));
  // Centring leaves (1000 - 950) / 2 = 25 on each side, so the block starts at -475.
  EXPECT_EQ(TopLeft(*cells[0]), (Vec2{-475, 300}));
  EXPECT_EQ(TopLeft(*cells[3]), (Vec2{275, 300}));
  // The fifth cell wraps to 300 - 100 - 20 = 180. The short last row keeps the block's left edge
  // and is not centred on its own.
  EXPECT_EQ(TopLeft(*cells[4]), (Vec2{-475, 180}));
  // The grid overrides the child's own 1 × 1 size with the cell size.
  EXPECT_EQ(cells[4]->Size(), (Vec2{200, 100}));
}

TEST_F(LayoutGroupTest, FixedColumnsFillingColumnFirst) {
  auto& g = group->AddComponent<GridLayoutGroup>();
  g.cellSize = {100, 100};
  g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g.constraintCount = 2;
  g.startAxis = GridLayoutGroup::Axis::Vertical;
  std::vector<Node*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(&Child({1, 1}));
  g.Arrange();
  // Three cells in two fixed columns need two rows. The vertical start axis fills the first column
  // before the third cell opens the second.
  EXPECT_EQ(g.GridCounts(), (Vec2{2, 2}));
  EXPECT_EQ(TopLeft(*cells[1]), (Vec2{-500, 200})) << "second cell goes below the first";
  EXPECT_EQ(TopLeft(*cells[2]), (Vec2{-400, 300}));
}

}  // namespace
