/*
 * Checks the form that four UI experiment components give their nodes once a scene has started.
 * Screen does the work in its constructor: it resets the store, sets the theme, registers a scene
 * that builds and wires the nodes, loads it and runs two frames. The tests then read the nodes
 * through the pointers Screen kept. The theme has to be set before the load so that it is in place
 * when the variants start.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "game/experiments/PassADTest.h"
#include "game/experiments/TestObj_FailPanel.h"
#include "game/experiments/TestObj_JieSuanObj.h"
#include "game/experiments/TestObj_QuestionNum.h"
#include "game/experiments/UITest.h"
#include "game/shell/UITheme.h"
#include "game/state/MPlayerPrefs.h"

namespace {

// Builds the variants on one screen and runs its first frame, as a scene would.
struct Screen {
  engine::Node* failExtra = nullptr;
  engine::Node* jieSuan = nullptr;
  engine::Node* jieSuanTime = nullptr;
  engine::Node* questionNum = nullptr;
  engine::Node* questionFrame = nullptr;
  engine::Node* normalSet = nullptr;
  engine::Node* extraSet = nullptr;

  explicit Screen(int theme) {
    engine::Store::UseInMemory();
    game::MPlayerPrefs::SetInt(game::UITest::kKey, 1);  // a stored group does not switch the experiment on
    game::UITheme::SetUItheme(theme);
    // The builder writes through this Screen's pointer and stays registered after the constructor
    // returns, so load "Variants" only while the Screen that registered it is alive.
    engine::SceneManager::Register("Variants", [this](engine::Scene& scene) {
      engine::Node& root = scene.root();
      failExtra = &root.AddChild("FailExtra");
      root.AddChild("FailSwitch").AddComponent<game::TestObj_FailPanel>().target = failExtra;
      jieSuan = &root.AddChild("JieSuan");
      // Starts taller than the expected result: the variant cuts the height from 300 to 153 and
      // must leave the width at 900.
      jieSuan->rect().sizeDelta = {900.0f, 300.0f};
      jieSuanTime = &jieSuan->AddChild("Time");
      jieSuan->AddComponent<game::TestObj_JieSuanObj>().timeText = jieSuanTime;
      questionNum = &root.AddChild("QuestionNum");
      questionFrame = &questionNum->AddChild("Frame");
      questionNum->AddComponent<game::TestObj_QuestionNum>().frame = questionFrame;
      engine::Node& pass = root.AddChild("PassAD");
      normalSet = &pass.AddChild("Normal");
      extraSet = &pass.AddChild("Extra");
      // Both sets start in the opposite state to the expected one, Normal off and Extra on, so the
      // test sees each of them switched.
      normalSet->SetActive(false);
      auto& passAd = pass.AddComponent<game::PassADTest>();
      passAd.normalSet = normalSet;
      passAd.extraBonusSet = extraSet;
    });
    engine::SceneManager::LoadScene("Variants");
    // The scene comes live at the end of the first frame; the variants start in the next.
    engine::Engine::Tick(0.016f);
    engine::Engine::Tick(0.016f);
  }
};

TEST(UIVariantsTest, EveryVariantTakesTheControlForm) {
  const Screen screen(0);
  EXPECT_FALSE(screen.failExtra->activeSelf());
  EXPECT_FALSE(screen.jieSuanTime->activeSelf());
  EXPECT_EQ(screen.jieSuan->rect().anchoredPosition.y, -160.0f);
  EXPECT_EQ(screen.jieSuan->rect().sizeDelta.x, 900.0f);
  EXPECT_EQ(screen.jieSuan->rect().sizeDelta.y, 153.0f);
  EXPECT_EQ(screen.questionNum->rect().anchoredPosition.x, 330.0f);
  EXPECT_EQ(screen.questionNum->rect().anchoredPosition.y, 205.0f);
  EXPECT_FALSE(screen.questionFrame->activeSelf());
  EXPECT_TRUE(screen.normalSet->activeSelf());
  EXPECT_FALSE(screen.extraSet->activeSelf());
}

TEST(UIVariantsTest, TheSecondThemePlacesTheQuestionCounterHigher) {
  const Screen screen(1);
  EXPECT_EQ(screen.questionNum->rect().anchoredPosition.x, 400.0f);
  EXPECT_EQ(screen.questionNum->rect().anchoredPosition.y, 230.0f);
}

}  // namespace
