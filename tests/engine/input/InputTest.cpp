/*
 * Checks how queued pointer and key events turn into button, list and key callbacks once a frame
 * is ticked. Tests queue input, tick the engine and compare a shared log of callback names, so the
 * order of events matters as much as their number. A table of gestures covers pressing, sliding
 * off and releasing; further tests cover hidden, covered and disabled buttons. A derived fixture
 * adds a scrolling list, where a drag must cost the row its click.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

// A 200 × 200 button at the origin with a label, over a plain background.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    root = &ui_test::LoadScene([](Node& r) {
      ui_test::Box(r, "bg", {0, 0}, {1080, 1920});
      Node& b = ui_test::Box(r, "btn", {0, 0}, {200, 200});
      b.AddComponent<Button>();
      b.AddChild("label").AddComponent<Text>();
    });
    button = root->Find("btn")->GetComponent<Button>();
    // The empty tag leaves this button's log entries bare, so press can be told from row.press.
    Record(*button, "");
  }
  void TearDown() override { Input::Reset(); }

  // The tag is captured by value because the handlers run after this call has returned; the
  // subscriptions are kept for the whole test.
  void Record(Button& b, const std::string& tag) {
    subs.push_back(b.onPress.Subscribe([this, tag] { log.push_back(tag + "press"); }));
    subs.push_back(b.onLeave.Subscribe([this, tag] { log.push_back(tag + "leave"); }));
    subs.push_back(b.onRelease.Subscribe([this, tag] { log.push_back(tag + "release"); }));
    subs.push_back(b.onClick.Subscribe([this, tag] { log.push_back(tag + "click"); }));
  }
  static void Pointer(PointerPhase phase, Vec2 at) { Input::Push(PointerEvent{phase, at, 0}); }
  /// Runs `steps` as pointer events, one per frame.
  void Gesture(const std::vector<std::pair<PointerPhase, Vec2>>& steps) {
    for (const auto& [phase, at] : steps) {
      Pointer(phase, at);
      // One frame per event, unlike Input::Tap, whose press and release are handled in a single
      // frame.
      Engine::Tick(0.016f);
    }
  }

  Node* root = nullptr;
  Button* button = nullptr;
  std::vector<Subscription> subs;
  std::vector<std::string> log;
};

using P = PointerPhase;
// The button spans -100 to 100 both ways: kIn lies inside it, kOut outside it but still on the
// background.
constexpr Vec2 kIn{50, 50};
constexpr Vec2 kOut{400, 400};

struct GestureCase {
  const char* what;
  std::vector<std::pair<PointerPhase, Vec2>> steps;
  std::vector<std::string> expected;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.what; }

class ButtonGesture : public InputTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(ButtonGesture, EventsFollowThePointer) {
  Gesture(GetParam().steps);
  EXPECT_EQ(log, GetParam().expected) << GetParam().what;
}

// A press on the button is followed by a release wherever the pointer ends up, while a click also
// needs the pointer over the button at the up. In the slide-off case the move to 500, 500 adds no
// leave because the pointer is already off; coming back and sliding off again gives the second
// one.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ButtonGesture,
    ::testing::Values(
        GestureCase{"press and release inside", {{P::Down, kIn}, {P::Up, kIn}}, {"press", "release", "click"}},
        GestureCase{"moving inside keeps the press", {{P::Down, kIn}, {P::Move, {-50, -50}}, {P::Up, {-50, -50}}},
                    {"press", "release", "click"}},
        GestureCase{"released outside does not click",
                    {{P::Down, kIn}, {P::Move, kOut}, {P::Up, kOut}},
                    {"press", "leave", "release"}},
        GestureCase{"up far away without a move slides off first", {{P::Down, kIn}, {P::Up, kOut}},
                    {"press", "leave", "release"}},
        GestureCase{"back over the button clicks",
                    {{P::Down, kIn}, {P::Move, kOut}, {P::Move, kIn}, {P::Up, kIn}},
                    {"press", "leave", "release", "click"}},
        GestureCase{"leave fires once per slide-off",
                    {{P::Down, kIn}, {P::Move, kOut}, {P::Move, {500, 500}}, {P::Move, kIn}, {P::Move, kOut}, {P::Up, kOut}},
                    {"press", "leave", "leave", "release"}},
        GestureCase{"press elsewhere released over it does nothing", {{P::Down, kOut}, {P::Move, kIn}, {P::Up, kIn}}, {}},
        GestureCase{"moves with nothing pressed are ignored", {{P::Move, kIn}, {P::Move, kOut}}, {}}));

TEST_F(InputTest, TapQueuesAPressAndReleaseForTheNextFrame) {
  Input::Tap(kIn);
  EXPECT_TRUE(log.empty());
  Engine::Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_TRUE(Input::anyKeyDown());
  Engine::Tick(0.016f);
  EXPECT_FALSE(Input::anyKeyDown()) << "frame state lasts one frame";
}

TEST_F(InputTest, QueuedInputDoesNotOutliveAnEngineReset) {
  int backs = 0;
  const Subscription back = Input::BackPressed().Subscribe([&] { ++backs; });
  // The reset falls between queueing and ticking, so nothing has been delivered yet. Checking
  // anyKeyDown as well shows that the event itself is gone, whatever became of the subscriber.
  Input::PressBack();
  Engine::Reset();
  Engine::Tick(0.016f);
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_EQ(backs, 0);
}

TEST_F(InputTest, NotInteractableButtonsAndGroupsSwallowTheTap) {
  button->interactable = false;
  Input::Tap(kIn);
  Engine::Tick(0.016f);
  // The button is enabled again so that only its group can block the next tap.
  button->interactable = true;
  auto& group = root->Find("btn")->AddComponent<CanvasGroup>();
  group.interactable = false;
  Input::Tap(kIn);
  Engine::Tick(0.016f);
  EXPECT_TRUE(log.empty());
  // Becoming interactable between press and release does not turn that release into a click.
  Pointer(P::Down, kIn);
  Engine::Tick(0.016f);
  group.interactable = true;
  Pointer(P::Up, kIn);
  Engine::Tick(0.016f);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, TheNearestButtonAboveTheHitReceivesIt) {
  Node& outer = *root->Find("btn");
  // inner covers y from 10 to 90, so the tap at 50 hits it and the one at -50 hits only the outer
  // button. The outer button logs nothing for the first tap, as the event stops at the nearest
  // button.
  Node& inner = ui_test::Box(outer, "inner", {0, 50}, {80, 80});
  Record(inner.AddComponent<Button>(), "inner.");
  Input::Tap({0, 50});
  Input::Tap({0, -50});
  Engine::Tick(0.016f);
  EXPECT_EQ(log, (std::vector<std::string>{"inner.press", "inner.release", "inner.click", "press", "release", "click"}));
}

TEST_F(InputTest, CoveredButtonIsNotReachedAndNotHittable) {
  Node& btn = *root->Find("btn");
  EXPECT_TRUE(Input::IsHittable(btn));
  EXPECT_TRUE(Input::IsHittable(*btn.Find("label"))) << "the label is hit itself";
  btn.Find("label")->GetComponent<Text>()->raycastTarget = false;
  EXPECT_TRUE(Input::IsHittable(*btn.Find("label"))) << "a label without hits belongs to its button";
  EXPECT_FALSE(Input::IsHittable(*root->Find("bg"))) << "the button covers the background's centre";
  // Added last under the root, the veil lies on top and takes the hit although it has no button,
  // so the tap is lost instead of passing down.
  Node& veil = ui_test::Box(*root, "veil", {0, 0}, {1080, 1920});
  EXPECT_FALSE(Input::IsHittable(btn));
  EXPECT_EQ(Input::HitTest({0, 0}), &veil);
  Input::Tap(kIn);
  Engine::Tick(0.016f);
  EXPECT_TRUE(log.empty());
  veil.SetActive(false);
  EXPECT_TRUE(Input::IsHittable(btn));
  btn.SetActive(false);
  EXPECT_FALSE(Input::IsHittable(btn)) << "hidden";
}

TEST_F(InputTest, HandlersMayHideTheButtonMidGesture) {
  // The press is still logged, but once the button is hidden the slide-off and the up must add
  // neither leave nor release.
  auto hide = button->onPress.Subscribe([this] { root->Find("btn")->SetActive(false); });
  Gesture({{P::Down, kIn}, {P::Move, kOut}, {P::Up, kOut}});
  EXPECT_EQ(log, (std::vector<std::string>{"press"})) << "a hidden button hears nothing more";
}

TEST_F(InputTest, BackKeyReachesSubscribersOncePerPress) {
  int backs = 0, anys = 0;
  auto b = Input::BackPressed().Subscribe([&] { ++backs; });
  auto a = Input::AnyKey().Subscribe([&] { ++anys; });
  Input::PressBack();
  // This key counts for AnyKey but not for BackPressed, hence 2 against 1.
  Input::Push(KeyEvent{Key::Other, {}});
  Engine::Tick(0.016f);
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(anys, 2);
  EXPECT_TRUE(Input::backKeyDown());
  Engine::Tick(0.016f);
  EXPECT_FALSE(Input::backKeyDown());
  EXPECT_EQ(backs, 1);
}

// A list of 20 rows of 100 units in a 500-unit viewport; every row holds a button.
class ScrollDragTest : public InputTest {
 protected:
  void SetUp() override {
    // The base creates root, to which the view is attached, so it must run first.
    InputTest::SetUp();
    Node& view = ui_test::Box(*root, "view", {0, 0}, {600, 500});
    list = &view.AddComponent<ScrollList>();
    // Without inertia the position depends on the drag alone, which allows exact checks.
    list->inertia = false;
    list->Open(
        [this](Node& row) {
          row.AddComponent<Image>();
          Record(row.AddComponent<Button>(), "row.");
        },
        20, 100, 0, [](Node&, int) {});
  }
  ScrollList* list = nullptr;
};

TEST_F(ScrollDragTest, DraggingARowScrollsTheListAndReleasesTheRowWithoutAClick) {
  // The first move of 5 stays below the drag threshold and scrolls nothing. The next two add 125
  // and 120, so the content moves 450 - 205 = 245 units; with rows of 100, the first bound one is
  // index 2.
  Gesture({{P::Down, {0, 200}}, {P::Move, {0, 205}}, {P::Move, {0, 330}}, {P::Move, {0, 450}}, {P::Up, {0, 450}}});
  EXPECT_FLOAT_EQ(list->contentPosition(), 245.0f) << "moves past the threshold scroll the content";
  EXPECT_EQ(list->firstBoundIndex(), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"row.press", "row.release"}));
}

TEST_F(ScrollDragTest, ASmallWobbleStillClicksTheRow) {
  Gesture({{P::Down, {0, 200}}, {P::Move, {0, 205}}, {P::Up, {0, 205}}});
  EXPECT_EQ(list->contentPosition(), 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"row.press", "row.release", "row.click"}));
}

TEST_F(ScrollDragTest, InertiaCarriesTheListOnAfterRelease) {
  list->inertia = true;
  Gesture({{P::Down, {0, 0}}, {P::Move, {0, 20}}, {P::Move, {0, 60}}, {P::Up, {0, 60}}});
  const float released = list->contentPosition();
  Engine::Tick(0.016f);
  EXPECT_GT(list->contentPosition(), released);
  // 300 frames of 0.016 s give the list 4.8 s to stop. The exact comparison below needs a position
  // that no longer changes, not just a low speed.
  for (int i = 0; i < 300; ++i) Engine::Tick(0.016f);
  const float settled = list->contentPosition();
  Engine::Tick(0.016f);
  EXPECT_EQ(list->contentPosition(), settled) << "it comes to rest";
}

}  // namespace
