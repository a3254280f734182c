/*
 * Checks that a ToggleGroup keeps at most one of its member toggles on when they are clicked. The
 * fixture puts three toggles in one group and logs each change as the index plus "+" or "-".
 * Clicks call the pointer handler directly, so no hit testing is involved. The log shows the order
 * of changes and that ignored or silent ones raise no event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiTestScene.h"

using namespace engine;

namespace {

class ToggleGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Node& root = ui_test::LoadScene([](Node& r) { r.AddChild("group"); });
    group = &root.Find("group")->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      Node& n = ui_test::Box(*root.Find("group"), "t" + std::to_string(i), {0, 0}, {10, 10});
      Toggle& t = n.AddComponent<Toggle>();
      t.graphic = n.GetComponent<Graphic>();
      t.SetGroup(group);
      // The index is captured by value because the loop variable is gone by the time a toggle
      // changes.
      subs.push_back(t.onValueChanged.Subscribe([this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); }));
      toggles.push_back(&t);
    }
  }
  void Click(int i) { toggles[static_cast<size_t>(i)]->OnPointerClick({}); }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<Subscription> subs;
  std::vector<std::string> log;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOtherOff) {
  Click(0);
  Click(2);
  // The old toggle reports off before the new one reports on.
  EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
  EXPECT_FALSE(toggles[0]->graphic->enabled()) << "the check mark follows the value";
  EXPECT_TRUE(toggles[2]->graphic->enabled());
}

TEST_F(ToggleGroupTest, TheOnToggleStaysOnUnlessSwitchingOffIsAllowed) {
  Click(1);
  Click(1);
  EXPECT_TRUE(toggles[1]->isOn());
  group->allowSwitchOff = true;
  Click(1);
  EXPECT_FALSE(group->AnyTogglesOn());
  // The second click adds no entry: a refused switch-off raises no event.
  EXPECT_EQ(log, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(ToggleGroupTest, SilentSetAndLeavingTheGroup) {
  // The second argument suppresses the change event, so the log stays empty although the value
  // changes.
  toggles[0]->SetIsOn(true, false);
  EXPECT_TRUE(log.empty());
  toggles[0]->SetGroup(nullptr);
  Click(1);
  EXPECT_TRUE(toggles[0]->isOn()) << "a toggle outside the group is not switched off";
  // Toggle 0 has left the group, so only toggle 1 is switched off.
  group->SetAllTogglesOff();
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_TRUE(toggles[0]->isOn());
}

TEST_F(ToggleGroupTest, NotInteractableIgnoresClicks) {
  toggles[0]->interactable = false;
  Click(0);
  EXPECT_FALSE(toggles[0]->isOn());
}

}  // namespace
