// The rating prompt as its builder makes it: when the level controllers open it, what its stars and
// its button do, and how closing it leaves the level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/RatePanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/shell/PanelTestScene.h"
#include "tests/game/shell/ShellServiceFakes.h"

using game::MPlayerPrefs;
using game::PanelId;
using game::RatePanel;

namespace {

/// Lets the test make the level controllers' rating check.
struct RatingCheck : game::GameControl {
  using game::LevelControl::OfferRating;
};

class RateTest : public panel_test::PanelSceneTest {
 protected:
  void LoadLevel() {
    // The pause panel is there for the back key: without it, the last test could not tell an
    // ignored key from one with nothing to open.
    Load("Game", {PanelId::pausePanel}, panel_test::Level::Classic,
         [](engine::Node& canvas, int themeId) { game::AddRatePanel(canvas, themeId); });
    level->isStart = true;
    rate = RatePanel::single;
    ASSERT_NE(rate, nullptr);
  }
  // Opens the prompt directly, past the level check, and waits out the pop so that taps hit
  // buttons at their final size. It returns void because ASSERT_EQ needs that.
  void OpenPrompt() {
    rate->Open();
    Run(0.5f);
    ASSERT_EQ(Active(), &P(PanelId::ratePanel));
  }
  // Sends a real tap to the centre of the child's bounds and runs one 10 ms frame, so animations
  // the tap starts are still at their beginning afterwards.
  void Press(const char* path) { Tap(*rate->node().Find(path)); }
  // Opacity per star in the order of the panel's list: 1 is lit, 0 is empty.
  std::vector<float> Alphas() const {
    std::vector<float> a;
    for (const engine::Image* star : rate->stars) a.push_back(star->color.a);
    return a;
  }
  // Both halves matter: the manager has let go of the panel, and the box itself is hidden.
  bool Closed() { return Active() == nullptr && !rate->node().activeSelf(); }

  ShellServices services;
  RatePanel* rate = nullptr;
};

TEST_F(RateTest, ClosedUnansweredItComesBackAtLevelsTenAndFifteenOnly) {
  LoadLevel();
  std::vector<int> openedAt;
  // Running on to 25 shows that the multiples of five after 15 open nothing, once the prompt has
  // been shown three times.
  for (int levelNumber = 1; levelNumber <= 25; ++levelNumber) {
    game::GameCommon::SetLevel(levelNumber);
    RatingCheck::OfferRating();
    Run(0.5f);
    if (Active() == &P(PanelId::ratePanel)) {
      openedAt.push_back(levelNumber);
      Press("Close");
      Run(0.5f);
      ASSERT_TRUE(Closed());
    }
  }
  EXPECT_EQ(openedAt, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(MPlayerPrefs::GetInt(RatePanel::kOpenCount), 3);
  EXPECT_EQ(MPlayerPrefs::GetInt(RatePanel::kAlreadyRate), 0);
}

TEST_F(RateTest, TheButtonWithoutAStarCountsAsFiveAndLeadsToTheStore) {
  LoadLevel();
  OpenPrompt();
  Press("Rate");
  Run(0.5f);
  // No star was tapped, yet the store page opens, which fewer than five stars do not do. Comparing
  // the whole list also rules out a second opening.
  EXPECT_EQ(services.recording->opened, std::vector<std::string>{settings::kStorePageUrl});
  EXPECT_EQ(MPlayerPrefs::GetInt(RatePanel::kAlreadyRate), 1);
  EXPECT_TRUE(Closed());
}

TEST_F(RateTest, FewerThanFiveStarsCloseWithoutTheStore) {
  LoadLevel();
  OpenPrompt();
  Press("Star2");
  Press("Rate");
  Run(0.5f);
  EXPECT_TRUE(services.recording->opened.empty());
  EXPECT_EQ(MPlayerPrefs::GetInt(RatePanel::kAlreadyRate), 1);
  EXPECT_TRUE(Closed());
  // Answered: the level check never opens it again.
  game::GameCommon::SetLevel(10);
  // Level 10 brings back an unanswered prompt, so staying closed here is due to the stored answer.
  RatingCheck::OfferRating();
  Run(0.5f);
  EXPECT_EQ(Active(), nullptr);
}

TEST_F(RateTest, StarsLightUpToTheTappedOneAndOnlyNewOnesPop) {
  LoadLevel();
  OpenPrompt();
  EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 0, 0, 0}));
  Press("Star3");
  EXPECT_EQ(rate->rate, 3);
  EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, 0, 0}));
  // One frame after the tap the pop has hardly begun, so the scale is still below 1.
  EXPECT_LT(rate->stars[0]->node().rect().localScale.x, 1.0f) << "a newly lit star pops in";
  // Lets the first three stars reach full size. Otherwise a scale below 1 after the next tap could
  // be left over from this pop.
  Run(0.3f);
  Press("Star4");
  EXPECT_EQ(Alphas(), (std::vector<float>{1, 1, 1, 1, 0}));
  EXPECT_FLOAT_EQ(rate->stars[0]->node().rect().localScale.x, 1.0f) << "a lit star does not pop again";
  EXPECT_LT(rate->stars[3]->node().rect().localScale.x, 1.0f);
  Run(0.3f);
  Press("Star1");
  EXPECT_EQ(Alphas(), (std::vector<float>{1, 0, 0, 0, 0}));
  // Stars that go dark do so without a pop, and their scale is already 1 in the frame after the
  // tap.
  for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(rate->stars[static_cast<size_t>(i)]->node().rect().localScale.x, 1.0f);
}

TEST_F(RateTest, ShownAgainTheStarsAreEmptyButTheRatingStays) {
  LoadLevel();
  OpenPrompt();
  Press("Star2");
  Press("Close");
  Run(0.5f);
  OpenPrompt();
  EXPECT_EQ(Alphas(), (std::vector<float>{0, 0, 0, 0, 0}));
  EXPECT_EQ(rate->rate, 2);
}

TEST_F(RateTest, NoRatingShakesTheBoxAndIgnoresTheButtonMeanwhile) {
  LoadLevel();
  OpenPrompt();
  // Written straight into the panel, since a prompt without a tapped star counts as five and would
  // go to the store.
  rate->rate = 0;
  const float home = rate->panel->rect().anchoredPosition.x;
  Press("Rate");
  EXPECT_TRUE(rate->isBounce);
  Run(0.03f);
  EXPECT_NE(rate->panel->rect().anchoredPosition.x, home);
  // With five stars the button would normally open the store, so the empty list below proves that
  // the shake blocks it, not the rating.
  rate->rate = 5;
  Press("Rate");
  EXPECT_TRUE(services.recording->opened.empty()) << "ignored while shaking";
  Run(0.3f);
  EXPECT_FALSE(rate->isBounce);
  EXPECT_FLOAT_EQ(rate->panel->rect().anchoredPosition.x, home);
  EXPECT_EQ(MPlayerPrefs::GetInt(RatePanel::kAlreadyRate), 0);
  // The shake is no answer: the prompt stays open and nothing is stored as rated.
  EXPECT_EQ(Active(), &P(PanelId::ratePanel));
}

TEST_F(RateTest, TheClockStandsWhileShownAndClosingIgnoresTheBackKeyFromThenOn) {
  LoadLevel();
  OpenPrompt();
  EXPECT_TRUE(level->timePause());
  TakeClicks();
  Press("Close");
  Run(0.5f);
  EXPECT_FALSE(level->timePause());
  EXPECT_EQ(TakeClicks(), 1);
  // Closing leaves this flag set, and the back key pressed below then opens nothing although the
  // pause panel is in the scene.
  EXPECT_TRUE(game::GameCommon::single->escape);
  PressBack();
  Run(0.5f);
  EXPECT_EQ(Active(), nullptr) << "the back key no longer opens the pause panel";
}

}  // namespace
