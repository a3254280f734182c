// The category-mode hints: who sees them (group "Category" in the five question languages only), that
// each shows once, the read time before a tap counts, the passed-level bubble's turn, and the start
// hint that lifts the category button until the grid is open.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryBtn.h"
#include "game/categories/CategoryEntersPanel.h"
#include "game/categories/CategoryGuide.h"
#include "game/content/GameData.h"
#include "game/experiments/CategoryTest.h"
#include "game/play/classic/Tips.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/shell/PanelTestScene.h"

using game::CategoryGuide;
using game::MPlayerPrefs;

namespace {

// The bubble's first English text; a tap that counts moves it on to kText2.
constexpr const char* kText1 = "Try category mode: play the topics you like best!";
constexpr const char* kText2 = "Go back to the home screen and pick a category there.";

// The hint tests store language, group and install version first, load a screen, then call the
// hint entry points by hand. The stored flags outlive a reload, which is how showing once is
// tested.
class CategoryGuideTest : public panel_test::PanelSceneTest {
 protected:
  void SetUp() override {
    PanelSceneTest::SetUp();
    game::GameData::Language_categoryList = {{"English", {"Animal", "Food"}}, {"German", {"Animal", "Food"}}};
    // Version 3.0 and one entered level meet the button's other conditions, so the group, and in
    // one test the version, decides.
    MPlayerPrefs::SetString(game::GameCommon::kStartVersion, "3.0");
    MPlayerPrefs::SetInt("GAME_LEVELENTER", 1);
  }
  /// A level screen's hint layer, or with `startScreen` the category button, grid and the start hint.
  void LoadGuide(bool startScreen) {
    Load("NewGame", {}, panel_test::Level::None, [startScreen](engine::Node& canvas, int themeId) {
      engine::Node* button = nullptr;
      if (startScreen) {
        // The button is built before the guide because the guide is handed its node to lift. On a
        // level screen the guide gets null and no start hint runs.
        button = &game::AddCategoryBtn(canvas, {0.0f, -650.0f}, themeId).node();
        game::AddCategoryEntersPanel(canvas, themeId);
      }
      game::AddCategoryGuide(canvas, themeId, button);
    });
    guide = CategoryGuide::single;
    ASSERT_NE(guide, nullptr);
  }
  // The mask is active while a hint is up, so it stands for "a hint is showing".
  bool Dimmed() const { return guide->guidemask->node().activeSelf(); }
  std::string Bubble() const { return guide->guideText->text; }
  static void TapAnywhere() {
    // The short run is longer than one frame of 1/60 s, so the tap is handled before the caller
    // looks.
    engine::Input::Tap({540.0f, 1700.0f});
    Run(0.02f);
  }

  CategoryGuide* guide = nullptr;
};

struct WhoCase {
  const char* language;
  int group;  // -1: not in the category experiment
  bool hints;
};

void PrintTo(const WhoCase& c, std::ostream* os) { *os << c.language << " group " << c.group; }

class WhoSeesHints : public CategoryGuideTest, public ::testing::WithParamInterface<WhoCase> {};

TEST_P(WhoSeesHints, OnlyGroupCategoryInTheFiveQuestionLanguages) {
  const WhoCase& c = GetParam();
  MPlayerPrefs::SetLanguage(c.language);
  // A negative group leaves the key unstored, as for a player outside the experiment.
  if (c.group >= 0) MPlayerPrefs::SetInt(game::CategoryTest::kKey, c.group);
  LoadGuide(false);
  guide->OnFailGuide();
  // Longer than the half second of read time, so the tap that follows counts.
  Run(0.6f);
  EXPECT_EQ(Dimmed(), c.hints);
  TapAnywhere();
  // The flag is written 0.1 s after the tap, so it has to be waited for.
  Run(0.2f);
  EXPECT_EQ(MPlayerPrefs::HasKey(CategoryGuide::kIngameKey), c.hints) << "no flag for a hint not shown";
  // A passed level is a second way to raise a hint, so it must obey the same rule.
  guide->OnSuccessGuide();
  Run(0.6f);
  EXPECT_EQ(Dimmed(), c.hints);
}

// The last two rows are English without group 1 and the four before them are group 1 in other
// languages, so neither condition is enough alone.
INSTANTIATE_TEST_SUITE_P(
    Players, WhoSeesHints,
    ::testing::Values(WhoCase{"English", 1, true}, WhoCase{"German", 1, true}, WhoCase{"Spanish", 1, true},
                      WhoCase{"French", 1, true}, WhoCase{"Portuguese", 1, true}, WhoCase{"Italian", 1, false},
                      WhoCase{"Arabic", 1, false}, WhoCase{"Hindi", 1, false}, WhoCase{"Japanese", 1, false},
                      WhoCase{"English", 0, false}, WhoCase{"English", -1, false}));

TEST_F(CategoryGuideTest, FailedLevelHintWaitsItsReadTimeThenPointsHomeOnce) {
  MPlayerPrefs::SetInt(game::CategoryTest::kKey, 1);
  LoadGuide(false);
  guide->OnFailGuide();
  Run(0.1f);
  EXPECT_EQ(Bubble(), kText1);
  TapAnywhere();
  Run(0.2f);
  EXPECT_EQ(Bubble(), kText1) << "a tap in the first half second does not count";
  EXPECT_FALSE(guide->homeBtn->activeSelf());
  // About 0.1 + 0.02 + 0.2 + 0.3 = 0.62 s have now passed since the hint began, which is beyond
  // the half second.
  Run(0.3f);
  TapAnywhere();
  EXPECT_EQ(Bubble(), kText2);
  EXPECT_EQ(guide->guideObject->rect().anchoredPosition.y, 350.0f);
  EXPECT_TRUE(guide->homeBtn->activeSelf());
  EXPECT_FALSE(CategoryGuide::showIngameGuides()) << "stored 0.1 s later";
  // TapAnywhere ran 0.02 s, too short for the 0.1 s delay; with these 0.15 s the flag is stored.
  Run(0.15f);
  EXPECT_TRUE(CategoryGuide::showIngameGuides());
  EXPECT_TRUE(engine::Input::IsHittable(*guide->homeBtn)) << "the home button is above the dimming";

  // Shown once: the next level's screen has no hint.
  LoadGuide(false);
  // Both entry points are tried because one stored flag stands for both hints.
  guide->OnSuccessGuide();
  guide->OnFailGuide();
  Run(0.6f);
  EXPECT_FALSE(Dimmed());
}

TEST_F(CategoryGuideTest, PassedLevelHintTurnsTheBubbleAndShowsHomeWithTheFlag) {
  MPlayerPrefs::SetInt(game::CategoryTest::kKey, 1);
  LoadGuide(false);
  guide->OnSuccessGuide();
  Run(0.6f);
  TapAnywhere();
  EXPECT_EQ(Bubble(), kText2);
  // The bubble sits at 400 here, against 350 after a failed level.
  EXPECT_EQ(guide->guideObject->rect().anchoredPosition.y, 400.0f);
  // A horizontal scale of -1 mirrors the bubble's head to face the other way.
  EXPECT_EQ(guide->guideTips->head->node().rect().localScale.x, -1.0f);
  // After a failed level the home button appears with the tap; here it comes later, together with
  // the stored flag.
  EXPECT_FALSE(guide->homeBtn->activeSelf());
  Run(0.15f);
  EXPECT_TRUE(guide->homeBtn->activeSelf());
  EXPECT_TRUE(CategoryGuide::showIngameGuides());
}

TEST_F(CategoryGuideTest, StartHintLiftsTheButtonUntilTheGridOpensAndEndsBothHints) {
  MPlayerPrefs::SetInt(game::CategoryTest::kKey, 1);
  LoadGuide(true);
  // The path goes through Mask: the guide has moved the button there from its place under Canvas.
  engine::Node* button = engine::SceneManager::FindNode("Canvas/CategoryGuide/Mask/CategoryBtn");
  ASSERT_NE(button, nullptr) << "lifted above the dimming";
  EXPECT_TRUE(guide->isguiding);
  EXPECT_TRUE(Dimmed());
  Run(1.0f);
  EXPECT_TRUE(guide->isguiding) << "runs until the grid is open";

  // The lifted button keeps working: its tap opens the grid, and that ends the hint.
  Tap(*button);
  Run(0.5f);
  EXPECT_TRUE(game::CategoryEntersPanel::single->node().activeSelf());
  EXPECT_FALSE(guide->isguiding);
  // The same node is moved back, not built anew, so the pointer taken above is still good.
  EXPECT_EQ(button->parent()->name(), "Canvas") << "back in its place";
  EXPECT_EQ(button->rect().localScale.x, 1.0f);
  EXPECT_FALSE(Dimmed());
  EXPECT_TRUE(CategoryGuide::showStartGuides());
  // The start hint stores the level hints' flag too, since the player has now found the grid.
  EXPECT_TRUE(CategoryGuide::showIngameGuides());

  guide->OnFailGuide();
  Run(0.6f);
  EXPECT_FALSE(Dimmed()) << "after the start hint the level hints no longer show";
}

TEST_F(CategoryGuideTest, NoStartHintWhileTheButtonIsLocked) {
  MPlayerPrefs::SetInt(game::CategoryTest::kKey, 1);
  // Replaces SetUp's 3.0 with a version whose button is locked at low levels.
  MPlayerPrefs::SetString(game::GameCommon::kStartVersion, "3.3");
  LoadGuide(true);
  EXPECT_FALSE(guide->isguiding);
  EXPECT_FALSE(Dimmed());
  // No flag is stored for a hint that did not run, so it is not used up.
  EXPECT_FALSE(MPlayerPrefs::HasKey(CategoryGuide::kStartKey));
}

}  // namespace
