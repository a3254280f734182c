// The text box: typed text goes to the box last tapped only, the erase key takes off a whole
// character of any script, the limit never cuts a character, and the placeholder shows while empty.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputField.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

class InputFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    root = &ui_test::LoadScene([](Node& r) {
      ui_test::Box(r, "bg", {0, 0}, {1080, 1920});
      for (const char* name : {"left", "right"}) {
        // The boxes span -500 to -100 and 100 to 500 in x, so a tap at -300 or 300 reaches just
        // one of them.
        Node& box = ui_test::Box(r, name, {name[0] == 'l' ? -300.0f : 300.0f, 0.0f}, {400, 100});
        auto& field = box.AddComponent<InputField>();
        field.textComponent = &box.AddChild("text").AddComponent<Text>();
        field.placeholder = &box.AddChild("placeholder").AddComponent<Text>();
      }
    });
    left = root->Find("left")->GetComponent<InputField>();
    right = root->Find("right")->GetComponent<InputField>();
  }
  // Input is static, so its state must not leak into the next test.
  void TearDown() override { Input::Reset(); }
  static void TapAt(Vec2 at) {
    Input::Tap(at);
    Engine::Tick(0.016f);
  }
  static void Type(const std::string& text) {
    Input::Type(text);
    Engine::Tick(0.016f);
  }
  static void Erase() {
    Input::Push(KeyEvent{Key::Erase, {}});
    Engine::Tick(0.016f);
  }

  Node* root = nullptr;
  InputField* left = nullptr;
  InputField* right = nullptr;
};

TEST_F(InputFieldTest, TextGoesToTheBoxLastTapped) {
  // Text typed without focus is dropped, not queued: River later appears without it in front.
  Type("lost");
  EXPECT_EQ(left->text(), "") << "no box has the focus yet";
  TapAt({-300, 0});
  Type("Ri");
  Type("ver");
  TapAt({300, 0});
  Type("Lake");
  EXPECT_EQ(left->text(), "River");
  EXPECT_EQ(right->text(), "Lake");
  EXPECT_EQ(left->textComponent->text, "River");
  EXPECT_FALSE(left->placeholder->node().activeSelf());
}

TEST_F(InputFieldTest, EraseTakesOffAWholeCharacterOfAnyScript) {
  TapAt({-300, 0});
  for (const auto& [typed, left_after] :
       {std::pair<std::string, std::string>{"año", "añ"}, {"กข", "ก"}, {"日本", "日"}, {"ab", "a"}}) {
    // Clears the text but not the focus, so the single tap above serves all four cases.
    left->SetText("");
    Type(typed);
    Erase();
    // The Thai and Japanese characters take three bytes each, so one erase removes three bytes
    // there but a single byte for the o of año.
    EXPECT_EQ(left->text(), left_after) << typed;
  }
  left->SetText("a");
  Erase();
  // The second erase meets an empty box and must leave it empty.
  Erase();
  EXPECT_EQ(left->text(), "");
  EXPECT_TRUE(left->placeholder->node().activeSelf()) << "the placeholder is back";
}

TEST_F(InputFieldTest, TheLimitNeverCutsACharacter) {
  // The limit counts bytes: three characters take 6 and a fourth would need 8, so cutting at
  // exactly 7 would split it.
  left->characterLimit = 7;
  left->SetText("ñññññ");  // two bytes each
  EXPECT_EQ(left->text(), "ñññ");
}

}  // namespace
