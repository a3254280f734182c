/*
 * Checks which graphic a hit test picks at a point. The table cases rebuild one small scene,
 * change it through a closure and compare the name of the node that was hit. Two more tests cover
 * draw order, between the persistent and the active scene and between siblings. Hit tests run
 * straight after a change, without a tick, so they must see the current state of the nodes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Raycaster.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// HitTest gives null on a miss; the check avoids dereferencing it and lets hits and misses be
// compared as strings.
std::string HitName(Vec2 p) {
  Graphic* g = Raycaster::HitTest(p);
  return g ? g->node().name() : "";
}

// A back panel with a front box overlapping its right half; each case changes one thing.
struct HitCase {
  const char* what;
  std::function<void(Node& root)> change;
  Vec2 point;
  const char* expected;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.what; }

class RaycasterTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(RaycasterTest, TopmostLiveTargetUnderThePointWins) {
  const HitCase& c = GetParam();
  // The back box spans -200..200 on both axes, the label x -150..-50 and y -50..50, the front box
  // x 100..300 and y -100..100. Front and back therefore overlap for x from 100 to 200.
  Node& root = ui_test::LoadScene([](Node& r) {
    Node& back = ui_test::Box(r, "back", {0, 0}, {400, 400});
    ui_test::Box(back, "label", {-100, 0}, {100, 100});
    ui_test::Box(r, "front", {200, 0}, {200, 200});
  });
  c.change(root);
  // HitName returns a std::string, so the comparison with the C string is by content and not by
  // pointer.
  EXPECT_EQ(HitName(c.point), c.expected) << c.what;
}

// Both lookups are dereferenced unchecked, so the path must name a node with a Graphic;
// ui_test::Box gives its nodes an Image.
Graphic& G(Node& root, const char* path) { return *root.Find(path)->GetComponent<Graphic>(); }

// Most points sit at (150, 0), in the overlap, so removing the front box from the test exposes the
// back one. The point (200, 0) lies on the back box's right edge, which counts as inside. At half
// scale the front box spans x 150..250, so 130 misses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RaycasterTest,
    ::testing::Values(
        HitCase{"later sibling covers earlier", [](Node&) {}, {150, 0}, "front"},
        HitCase{"child covers parent", [](Node&) {}, {-100, 0}, "label"},
        HitCase{"parent outside the child", [](Node&) {}, {-180, 150}, "back"},
        HitCase{"nothing outside every rect", [](Node&) {}, {500, 500}, ""},
        HitCase{"raycastTarget off passes through", [](Node& r) { G(r, "front").raycastTarget = false; }, {150, 0},
                "back"},
        HitCase{"disabled graphic passes through", [](Node& r) { G(r, "front").SetEnabled(false); }, {150, 0}, "back"},
        HitCase{"inactive node passes through", [](Node& r) { r.Find("front")->SetActive(false); }, {150, 0}, "back"},
        HitCase{"group not blocking lets hits through",
                [](Node& r) { r.Find("front")->AddComponent<CanvasGroup>().blocksRaycasts = false; }, {150, 0}, "back"},
        HitCase{"non-blocking parent group covers the children",
                [](Node& r) { r.Find("back")->AddComponent<CanvasGroup>().blocksRaycasts = false; }, {-100, 0}, ""},
        HitCase{"ignoreParentGroups child blocks again",
                [](Node& r) {
                  r.Find("back")->AddComponent<CanvasGroup>().blocksRaycasts = false;
                  // The label's own group keeps its default blocking and cuts the label off from
                  // the non-blocking group above it.
                  r.Find("back/label")->AddComponent<CanvasGroup>().ignoreParentGroups = true;
                },
                {-100, 0}, "label"},
        HitCase{"transparent group still blocks", [](Node& r) { r.Find("front")->AddComponent<CanvasGroup>().alpha = 0; },
                {150, 0}, "front"},
        HitCase{"scaled to nothing takes no hit", [](Node& r) { r.Find("front")->rect().localScale = {0, 0}; }, {200, 0},
                "back"},
        HitCase{"scale shrinks the rect", [](Node& r) { r.Find("front")->rect().localScale = {0.5f, 0.5f}; }, {130, 0},
                "back"},
        HitCase{"rotation turns the rect",
                [](Node& r) {
                  Node& f = *r.Find("front");
                  // A 300 × 20 bar turned by 90 degrees covers x 190..210 and y -150..150, so
                  // (200, 120) is inside. Unrotated it would reach only 10 units up.
                  f.rect().sizeDelta = {300, 20};
                  f.rect().localRotation = 90;
                },
                {200, 120}, "front"},
        HitCase{"child outside its mask is clipped",
                [](Node& r) {
                  r.Find("back")->AddComponent<Mask>();
                  // The label now spans x -250..-150 and straddles the mask's left edge at -200.
                  // The point at -230 is on the label but outside the mask.
                  r.Find("back/label")->rect().anchoredPosition = {-200, 0};
                },
                {-230, 0}, ""},
        HitCase{"child inside its mask is hit",
                [](Node& r) {
                  r.Find("back")->AddComponent<Mask>();
                  // Same layout as the clipped case, but -180 lies inside both the label and the
                  // mask.
                  r.Find("back/label")->rect().anchoredPosition = {-200, 0};
                },
                {-180, 0}, "label"},
        HitCase{"mask of a grandparent clips too",
                [](Node& r) {
                  // The holder has no mask of its own, so clipping has to look further up than the
                  // direct parent. The deep box starts at 250 on both axes, wholly beyond the
                  // mask's edge at 200.
                  Node& holder = r.Find("back")->AddChild("holder");
                  ui_test::Box(holder, "deep", {300, 300}, {100, 100});
                  r.Find("back")->AddComponent<Mask>();
                },
                {300, 300}, ""}));

TEST(RaycasterOrder, PersistentSceneIsDrawnOverTheActiveOne) {
  ui_test::LoadScene([](Node& r) { ui_test::Box(r, "scene", {0, 0}, {300, 300}); });
  // The overlay reaches 50 units from the centre and the scene's box 150, so the centre tests the
  // order of the two scenes while (120, 0) can hit only the lower one.
  Node& overlay = ui_test::Box(SceneManager::PersistentScene().root(), "overlay", {0, 0}, {100, 100});
  EXPECT_EQ(HitName({0, 0}), "overlay");
  EXPECT_EQ(HitName({120, 0}), "scene");
  overlay.SetActive(false);
  EXPECT_EQ(HitName({0, 0}), "scene");
}

// Both boxes have the same rect, so sibling order alone decides the winner.
TEST(RaycasterOrder, ReorderingSiblingsChangesTheTopmost) {
  Node& root = ui_test::LoadScene([](Node& r) {
    ui_test::Box(r, "a", {0, 0}, {100, 100});
    ui_test::Box(r, "b", {0, 0}, {100, 100});
  });
  EXPECT_EQ(HitName({0, 0}), "b");
  root.Find("a")->SetAsLastSibling();
  EXPECT_EQ(HitName({0, 0}), "a");
}

}  // namespace
