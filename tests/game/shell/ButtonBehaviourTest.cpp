/*
 * Checks how a button moves under a finger and how it is greyed out. The first fixture builds a
 * button that rests at scale 2, queues pointer events, ticks the engine in small steps and then
 * reads the scale reached. The second fills a colour component with images and picture names
 * paired by index, calls its grey and normal switches, and reads the result at once, without a
 * tick. Both look their components up again after the scene is loaded, since the builder callback
 * only sets the scene up.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/ButtonColor.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;
using game::ButtonAnim;
using game::ButtonColor;

namespace {

class ButtonAnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    root = &ui_test::LoadScene([](Node& r) {
      Node& b = ui_test::Box(r, "btn", {0, 0}, {200, 200});
      // Set before ButtonAnim is added. A resting scale other than 1 shows that the press
      // multiplies the button's own scale instead of setting a fixed one.
      b.rect().localScale = {2, 2};
      b.AddComponent<Button>();
      b.AddComponent<ButtonAnim>();
    });
    btn = root->Find("btn");
  }
  void TearDown() override { Input::Reset(); }
  // Advances in steps of 0.02 s and rounds up to a whole step: 0.05 s takes three ticks, at t = 0,
  // 0.02 and 0.04.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.02f) Engine::Tick(0.02f);
  }
  float ScaleX() const { return btn->rect().localScale.x; }

  Node* root = nullptr;
  Node* btn = nullptr;
};

TEST_F(ButtonAnimTest, PressShrinksAndReleaseRestores) {
  EXPECT_EQ(btn->GetComponent<ButtonAnim>()->s0, 2.0f);
  Input::Push(PointerEvent{PointerPhase::Down, {10, 10}});
  Run(0.2f);
  // A press shrinks to 95 % of rest: 2.0 * 0.95 = 1.9. The 0.2 s run leaves time for the movement
  // to finish.
  EXPECT_FLOAT_EQ(ScaleX(), 1.9f);
  Input::Push(PointerEvent{PointerPhase::Up, {10, 10}});
  Run(0.2f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}

TEST_F(ButtonAnimTest, PressedAndDraggedOffReturnsToRest) {
  Input::Push(PointerEvent{PointerPhase::Down, {10, 10}});
  Run(0.05f);
  // x = 600 is well outside the button, which is 200 wide and drawn at twice that.
  Input::Push(PointerEvent{PointerPhase::Move, {600, 10}});
  Run(0.2f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f) << "back to rest while still held outside";
  Input::Push(PointerEvent{PointerPhase::Up, {600, 10}});
  Run(0.2f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f);
}

TEST_F(ButtonAnimTest, ScalesItsTargetAndRereadsAMissingRestingScale) {
  Node& icon = btn->AddChild("icon");
  auto* anim = btn->GetComponent<ButtonAnim>();
  anim->target = &icon;
  // A resting scale of 0 counts as not yet read, so the press takes it from the target. The icon
  // rests at 1 and shrinks to 0.95; with the button's old value of 2 it would have gone to 1.9.
  anim->s0 = 0;
  Input::Push(PointerEvent{PointerPhase::Down, {10, 10}});
  Run(0.2f);
  EXPECT_FLOAT_EQ(icon.rect().localScale.x, 0.95f);
  EXPECT_FLOAT_EQ(ScaleX(), 2.0f) << "the button itself stays";
}

// Two images and a text with two outlines; cases with and without the grey veil.
class ButtonColorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node& root = ui_test::LoadScene([](Node& r) {
      Node& b = ui_test::Box(r, "btn", {0, 0}, {200, 100});
      ui_test::Box(b, "icon", {0, 0}, {50, 50});
      b.AddChild("label").AddComponent<Text>();
      // Starts hidden and is not yet handed to the component, so a case without the veil takes the
      // path that swaps pictures.
      ui_test::Box(b, "veil", {0, 0}, {200, 100}).SetActive(false);
      b.AddComponent<ButtonColor>();
    });
    Node& b = *root.Find("btn");
    color = b.GetComponent<ButtonColor>();
    // Entry i of btnImg takes entry i of normalbtn or greybtn, so the three lists must keep the
    // same order.
    color->btnImg = {b.GetComponent<Image>(), b.Find("icon")->GetComponent<Image>()};
    color->normalbtn = {"btn_green", "icon_on"};
    color->greybtn = {"btn_grey", "icon_off"};
    color->btnText = b.Find("label")->GetComponent<Text>();
    color->normal = Color::Hex(0x2a7a1e);
    veil = b.Find("veil");
  }
  std::string Sprite(size_t i) const { return color->btnImg[i]->sprite; }

  ButtonColor* color = nullptr;
  Node* veil = nullptr;
};

TEST_F(ButtonColorTest, GreyAndNormalSwapPicturesAndOutlines) {
  color->SetGrey();
  EXPECT_EQ(Sprite(0), "btn_grey");
  EXPECT_EQ(Sprite(1), "icon_off");
  for (const auto& o : color->btnText->outlines) EXPECT_EQ(o.color, (Color{0, 0, 0, 0.55f}));
  color->SetNormal();
  EXPECT_EQ(Sprite(0), "btn_green");
  EXPECT_EQ(Sprite(1), "icon_on");
  for (const auto& o : color->btnText->outlines) EXPECT_EQ(o.color, Color::Hex(0x2a7a1e));
}

TEST_F(ButtonColorTest, WithAVeilOnlyTheVeilChanges) {
  color->mask = veil->GetComponent<Image>();
  // Gives the image a known picture, so that an unwanted swap to btn_grey would show.
  color->btnImg[0]->sprite = "btn_green";
  color->SetGrey();
  EXPECT_TRUE(veil->activeSelf());
  EXPECT_EQ(Sprite(0), "btn_green");
  EXPECT_EQ(color->btnText->outlines[0].color, Color::Black()) << "outlines untouched";
  color->SetNormal();
  EXPECT_FALSE(veil->activeSelf());
}

// One grey picture for two images: index 0 is swapped, while index 1 has no partner and keeps what
// it had.
TEST_F(ButtonColorTest, FewerPicturesThanImagesChangesOnlyThosePaired) {
  color->greybtn = {"btn_grey"};
  color->btnImg[1]->sprite = "icon_on";
  color->SetGrey();
  EXPECT_EQ(Sprite(0), "btn_grey");
  EXPECT_EQ(Sprite(1), "icon_on");
}

}  // namespace
