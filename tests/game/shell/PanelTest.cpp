// The pop of one panel: open and close cancel each other, and each end runs its action once.
#include <gtest/gtest.h>

#include "tests/game/shell/PanelTestScene.h"

using game::PanelId;

namespace {

class PanelPopTest : public panel_test::PanelSceneTest {
 protected:
  void SetUp() override {
    PanelSceneTest::SetUp();
    Load("Panels", {PanelId::shopPanel});
    // The lookup goes through the catalogue, so it has to follow Load, whose two ticks let the
    // dialog wake and register.
    panel = &P(PanelId::shopPanel);
  }
  game::Panel* panel = nullptr;
  int opened = 0;
  int closed = 0;
  std::function<void()> CountOpen() {
    return [this] { ++opened; };
  }
  std::function<void()> CountClose() {
    return [this] { ++closed; };
  }
};

TEST_F(PanelPopTest, DialogWaitsHiddenUntilOpened) {
  EXPECT_FALSE(panel->node().activeSelf());
  panel->Open(0.3f, CountOpen());
  EXPECT_TRUE(panel->node().activeSelf());
  // Read before any tick: Open itself sets the scale to zero, so no frame shows the box at full
  // size.
  EXPECT_EQ(panel->node().rect().localScale.x, 0.0f) << "grows from zero";
  Run(0.1f);
  EXPECT_GT(panel->node().rect().localScale.x, 0.0f);
  EXPECT_EQ(opened, 0);
  Run(0.3f);
  EXPECT_FLOAT_EQ(panel->node().rect().localScale.x, 1.0f);
  EXPECT_EQ(opened, 1);
}

TEST_F(PanelPopTest, ClosingDuringTheOpenStopsItAndHidesThePanel) {
  panel->Open(0.3f, CountOpen());
  Run(0.1f);
  panel->Close(0.3f, CountClose());
  // 0.5 s outlasts the 0.3 s close and also the 0.2 s the open had left, so an open still running
  // would have counted by now.
  Run(0.5f);
  EXPECT_FALSE(panel->node().activeSelf());
  EXPECT_FLOAT_EQ(panel->node().rect().localScale.x, 0.0f);
  EXPECT_EQ(opened, 0) << "the stopped open never ends";
  EXPECT_EQ(closed, 1);
}

TEST_F(PanelPopTest, OpeningDuringTheCloseStopsItAndPopsThePanelInAgain) {
  panel->Open(0.3f);
  Run(0.4f);
  panel->Close(0.3f, CountClose());
  // Half of the 0.3 s close, so the box is partly shrunk and the zero below must come from the new
  // open.
  Run(0.15f);
  panel->Open(0.3f, CountOpen());
  EXPECT_EQ(panel->node().rect().localScale.x, 0.0f) << "the pop starts from zero again";
  Run(0.5f);
  EXPECT_TRUE(panel->node().activeSelf());
  EXPECT_FLOAT_EQ(panel->node().rect().localScale.x, 1.0f);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(opened, 1);
}

TEST_F(PanelPopTest, ASecondOpenOrCloseWhileOneRunsIsIgnored) {
  panel->Open(0.3f, CountOpen());
  Run(0.1f);
  panel->Open(0.3f, CountOpen());
  // A second open that had started at 0.1 s would end at 0.4 s. The clock reaches 0.5 s here, so
  // its action would show as a count of 2.
  Run(0.4f);
  EXPECT_EQ(opened, 1);
  panel->Close(0.3f, CountClose());
  Run(0.1f);
  panel->Close(0.3f, CountClose());
  Run(0.4f);
  EXPECT_EQ(closed, 1);
}

TEST_F(PanelPopTest, ZeroDurationActsAtOnce) {
  panel->Open(0.0f, CountOpen());
  EXPECT_FLOAT_EQ(panel->node().rect().localScale.x, 1.0f);
  EXPECT_EQ(opened, 1);
  panel->Close(0.0f, CountClose());
  EXPECT_FALSE(panel->node().activeSelf());
  EXPECT_EQ(closed, 1);
}

// A tween on a hidden object stands still: closing it must not wait for a show that may never come.
TEST_F(PanelPopTest, ClosingAHiddenPanelEndsAtOnce) {
  panel->Close(0.3f, CountClose());
  EXPECT_EQ(closed, 1);
  panel->Open(0.3f, CountOpen());
  Run(0.4f);
  EXPECT_FLOAT_EQ(panel->node().rect().localScale.x, 1.0f) << "no close left waiting to resume";
}

TEST_F(PanelPopTest, DestroyAfterCloseRemovesTheDialogAndItsRegistration) {
  panel->destroyAfterClose = true;
  panel->Open(0.3f);
  Run(0.4f);
  panel->Close(0.3f, CountClose());
  Run(0.4f);
  EXPECT_EQ(closed, 1);
  // Asked of the catalogue and not through the panel pointer, which must not be read once the
  // dialog is destroyed.
  EXPECT_EQ(game::PanelCatalogue::Find(PanelId::shopPanel), nullptr);
}

TEST_F(PanelPopTest, GrowBackWaitsItsDelayAndACloseStopsIt) {
  panel->Open(0.0f);
  panel->Vanish();
  panel->GrowBack(0.2f, 0.3f);
  // Stays short of the 0.2 s delay, so the grow is still waiting when the close comes.
  Run(0.15f);
  EXPECT_EQ(panel->node().rect().localScale.x, 0.0f);
  panel->Close(0.3f, CountClose());
  // The grow would have run from 0.2 s to 0.5 s. This ends at 0.75 s, late enough to see it if the
  // close had left it waiting.
  Run(0.6f);
  EXPECT_FALSE(panel->node().activeSelf());
  EXPECT_FLOAT_EQ(panel->node().rect().localScale.x, 0.0f) << "the grow did not start after the close";
}

}  // namespace
