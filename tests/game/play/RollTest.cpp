/*
 * Drives the category roll on the real level screen: which categories are open, how three are
 * drawn and spun, what a re-roll costs and what picking a slot starts. Apart from the check of the
 * random draw, the tests go through OpenRoll, which stores level and coins and then loads the
 * scene, and the first roll starts with that load. They then advance virtual time and read the
 * panel's fields, the stored values and the recorded events. The category tables are static data
 * shared with the game, so the fixture fills them before each test and empties them afterwards.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/i18n/LanguageService.h"
#include "game/outcome/CoinPanel.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/RollGuide.h"
#include "game/play/classic/RollingItem.h"
#include "game/play/classic/RollingPanel.h"
#include "game/scenes/LevelScenes.h"
#include "game/shell/PanelManager.h"
#include "game/shell/PausePanel.h"
#include "game/state/GameCommon.h"
#include "tests/game/analytics/RecordingServices.h"
#include "support/ShopPages.h"

using game::GameCommon;
using game::RollingPanel;

namespace {

/// The tutorial's roll track as the roll sees it.
class FakeGuide : public game::RollGuide {
 public:
  // 1 is a step before the tutorial's end; tests that need another one set it before opening the
  // scene.
  int step = 1;
  // Counts the calls at the end of a spin, so a test can tell one notice from none or several.
  int rollEnds = 0;
  int GetRollStep() override { return step; }
  void SetGuideRollStep(int s) override { step = s; }
  void RollingStep() override { ++rollEnds; }
};

using CategoryLevels = std::vector<std::pair<std::string, int>>;

// In list order: four open from level 1, then one each at 3, two at 5, one at 8.
const CategoryLevels kCategories = {{"Animal", 1}, {"Geography", 1}, {"Food", 1}, {"Flag", 1}, {"Sport", 3},
                                    {"Music", 5},  {"Film", 5},      {"Nature", 8}};

class RollTest : public LevelFixture {
 protected:
  // The scene builder registered here runs only when a test opens "Game2", so a test can still
  // replace the categories or set withGuide after SetUp.
  void SetUp() override {
    LevelFixture::SetUp();
    game::LanguageService::ReadJsonFiles();
    GiveCategories(kCategories);
    // The real screen; the tutorial's track is handed to the roll before it wakes.
    engine::SceneManager::Register("Game2", [this](engine::Scene& scene) {
      game::BuildGameScene(scene, 1);
      // The guide can be handed over only once the screen is built, because the panel has to exist
      // to be found.
      if (withGuide) scene.root().GetComponentInChildren<RollingPanel>(true)->guide = &guide;
    });
  }
  // The two category tables are static and would otherwise carry over into the next test.
  void TearDown() override {
    LevelFixture::TearDown();
    game::GameData::Language_categoryList.clear();
    game::GameData::Language_CategoryLevel.clear();
  }

  // Replaces both tables instead of adding to them: the list gives the order, the map the opening
  // level, and each category gets a bank of 30 questions. It may be called again in a test, and
  // the next roll then draws from the new set.
  static void GiveCategories(const CategoryLevels& categories) {
    auto& list = game::GameData::Language_categoryList["English"];
    auto& levels = game::GameData::Language_CategoryLevel["English"];
    list.clear();
    levels.clear();
    for (const auto& [name, level] : categories) {
      list.push_back(name);
      levels[name] = level;
      GiveBank(name, 30);
    }
  }

  /// Opens the level screen at `level` with `coins`; the roll starts with it.
  RollingPanel& OpenRoll(int level, int coins = 100) {
    // Level and coins must be stored before the scene opens, because the first roll already reads
    // them.
    GameCommon::SetLevel(level);
    GameCommon::SetCoin(coins);
    Open("Game2");
    // EXPECT instead of ASSERT, since gtest's ASSERT macros return void and this function returns
    // a reference.
    EXPECT_NE(RollingPanel::single, nullptr);
    return *RollingPanel::single;
  }
  // Step length times step count is the whole spin; the extra 0.1 s carries the clock past its
  // last step.
  static void FinishSpin() { Seconds(RollingPanel::kSpinStep * RollingPanel::kSpinSteps + 0.1); }

  // Reads what the slots display, which during a spin differs from the drawn result in
  // rolling.category.
  static std::vector<std::string> Shown(const RollingPanel& rolling) {
    std::vector<std::string> shown;
    for (const game::RollingItem* item : rolling.items) shown.push_back(item->category);
    return shown;
  }
  // A multiset ignores the order but keeps duplicates, so a category drawn twice would not compare
  // equal to a set of distinct ones.
  static std::multiset<std::string> Sorted(const std::vector<std::string>& v) { return {v.begin(), v.end()}; }
  // Collects the values in the order they were reported and skips events of that name that lack
  // the key, as one event name is used with several keys.
  std::vector<std::string> Values(const std::string& eventName, const std::string& key) {
    std::vector<std::string> values;
    for (const RecordedEvent& e : services.events()) {
      const auto it = e.parameters.find(key);
      if (e.name == eventName && it != e.parameters.end()) values.push_back(it->second);
    }
    return values;
  }
  static bool RollOpen() { return IsOpen(game::PanelId::rollingPanel); }

  // Built with the fixture, before any scene opens, so the reports of the very first roll are
  // caught too.
  RecordingServices services;
  FakeGuide guide;
  // Read while the scene is being built, so it has to be set before OpenRoll.
  bool withGuide = false;
};

TEST_F(RollTest, TheLevelDecidesWhichCategoriesAreOpenAndWhichOneIsNew) {
  struct Case {
    int level;
    std::vector<std::string> played;  // categories with a stored question index of 1
    size_t open;
    std::string newCategory;
  };
  const std::vector<Case> cases = {
      {1, {}, 4, ""},               // level 1 never has a new category
      {3, {}, 5, "Sport"},          // opened exactly at this level, never played
      {4, {}, 5, ""},               // Sport opened at 3: no longer new
      {5, {}, 7, "Film"},           // two open at 5: the later one in list order
      {5, {"Film"}, 7, "Music"},    // a played one is not new
      {5, {"Film", "Music"}, 7, ""},
      {8, {}, 8, "Nature"},
  };
  // One screen serves all rows: each row changes the stored level and has the lists rebuilt,
  // without opening the scene again.
  RollingPanel& rolling = OpenRoll(1);
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    GameCommon::SetLevel(c.level);
    // A question index left by the previous row would make a category count as played and hide
    // that it is new.
    for (const auto& [name, unused] : kCategories) game::MPlayerPrefs::DeleteKey(name + "_Index");
    for (const std::string& played : c.played) GameCommon::SetQuestionIndex(played, 1);
    rolling.UpdateCategoryList();
    ASSERT_EQ(rolling.unlock_Category.size(), c.open);
    for (size_t i = 0; i < kCategories.size(); ++i) {
      const auto& list = i < c.open ? rolling.unlock_Category : rolling.lock_Category;
      // kCategories is sorted by opening level, so its first c.open entries are the open ones and
      // the rest are locked. At level 3 five are open, and entry 5, Music, is expected at
      // lock_Category[0].
      const size_t at = i < c.open ? i : i - c.open;
      EXPECT_EQ(list[at], kCategories[i].first) << "both lists keep the category-list order";
    }
    EXPECT_EQ(rolling.newCategory, c.newCategory);
    EXPECT_EQ(rolling.title->text, "Level " + std::to_string(c.level) + ": Pick a category");
  }
}

TEST_F(RollTest, TheHintNamesTheFirstLockedCategoryByItsDisplayName) {
  RollingPanel& rolling = OpenRoll(3);
  // Music and Film both open at level 5; the hint names the one that comes first in the list.
  EXPECT_EQ(rolling.nextCategory->text, "Next: Music at level 5");
  GameCommon::SetLevel(5);
  rolling.UpdateCategoryList();
  EXPECT_EQ(rolling.nextCategory->text, "Next: Nature at level 8");
  GameCommon::SetLevel(8);
  rolling.UpdateCategoryList();
  EXPECT_EQ(rolling.nextCategory->text, "") << "nothing left to unlock";
}

TEST_F(RollTest, RandomPicksAreDistinctEntriesOrNothingWhenTooFew) {
  const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
  // Five entries give 5 * 4 * 3 = 60 ordered picks of three. Forty even draws would yield about 29
  // different ones, so asking for more than 10 leaves wide room for chance.
  std::set<std::vector<std::string>> orders;
  for (int i = 0; i < 40; ++i) {
    const auto picked = RollingPanel::GetRandom(five, 3);
    ASSERT_EQ(picked.size(), 3u);
    const std::set<std::string> distinct(picked.begin(), picked.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (const std::string& p : picked) EXPECT_NE(std::find(five.begin(), five.end(), p), five.end());
    orders.insert(picked);
  }
  EXPECT_GT(orders.size(), 10u) << "the picks vary";
  EXPECT_EQ(Sorted(RollingPanel::GetRandom(five, 5)), Sorted(five));
  // Too few entries give an empty result and a log line, not a shorter pick.
  engine::LogCapture log;
  EXPECT_TRUE(RollingPanel::GetRandom({"a", "b"}, 3).empty());
  EXPECT_TRUE(log.Contains("要取的个数大于数组长度！"));
}

TEST_F(RollTest, ExactlyThreeOpenCategoriesShowAllThreeInEveryRollInVaryingOrder) {
  GiveCategories({{"Animal", 1}, {"Food", 1}, {"Flag", 1}, {"Sport", 3}});
  RollingPanel& rolling = OpenRoll(1);
  std::set<std::vector<std::string>> orders;
  for (int roll = 0; roll < 12; ++roll) {
    FinishSpin();
    // Sport is locked at level 1, so three distinct picks out of three open categories can differ
    // only in their order.
    EXPECT_EQ(Sorted(Shown(rolling)), (std::multiset<std::string>{"Animal", "Food", "Flag"}));
    EXPECT_EQ(Shown(rolling), rolling.category) << "the slots settle on the roll's categories";
    orders.insert(Shown(rolling));
    rolling.Rerolling();
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST_F(RollTest, TheNewCategoryIsForcedInOnlyWhenItIsTheLastOpenOne) {
  // At level 8 the new Nature is the last open category: every roll holds it.
  RollingPanel& rolling = OpenRoll(8, 1000);
  for (int roll = 0; roll < 20; ++roll) {
    FinishSpin();
    const auto shown = Shown(rolling);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Nature"), shown.end());
    for (const game::RollingItem* item : rolling.items) EXPECT_EQ(item->isnew, item->category == "Nature");
    rolling.Rerolling();
  }
  // Listed before the old ones, the new Sport of level 3 only comes up by chance.
  GiveCategories({{"Sport", 3}, {"Animal", 1}, {"Geography", 1}, {"Food", 1}, {"Flag", 1}});
  GameCommon::SetLevel(3);
  // The last pass above started a spin with the old categories. It has to end first, because a
  // re-roll during a spin is ignored.
  FinishSpin();
  int withSport = 0;
  const int rolls = 20;
  for (int roll = 0; roll < rolls; ++roll) {
    // Here the re-roll comes before the wait, so each counted roll is drawn from the new list.
    rolling.Rerolling();
    FinishSpin();
    EXPECT_EQ(rolling.newCategory, "Sport");
    const auto shown = Shown(rolling);
    withSport += std::find(shown.begin(), shown.end(), "Sport") != shown.end() ? 1 : 0;
  }
  // An even draw of three out of five holds Sport in about 3 of 5 rolls, so none or all of twenty
  // is practically ruled out unless it is being excluded or forced.
  EXPECT_GT(withSport, 0);
  EXPECT_LT(withSport, rolls);
}

TEST_F(RollTest, FewerThanThreeOpenCategoriesOfferTheOnesThereAre) {
  GiveCategories({{"Animal", 1}, {"Food", 1}, {"Sport", 3}});
  // Has to exist before the scene opens, because the message is logged by the first roll.
  engine::LogCapture log;
  RollingPanel& rolling = OpenRoll(1);
  FinishSpin();
  EXPECT_TRUE(log.Contains("要取的个数大于数组长度！"));
  // The draw of three yields nothing here, so the panel falls back to the open categories
  // themselves, and the slot without one is switched off.
  EXPECT_EQ(Sorted(rolling.category), (std::multiset<std::string>{"Animal", "Food"}));
  EXPECT_TRUE(rolling.items[0]->node().activeSelf());
  EXPECT_TRUE(rolling.items[1]->node().activeSelf());
  EXPECT_FALSE(rolling.items[2]->node().activeSelf());
  TapAt(rolling.items[1]->node());
  EXPECT_EQ(game::GameControl::single->category, rolling.category[1]);
}

TEST_F(RollTest, TheSlotsSettleLeftToRightAndTheSpinEndsAfterTwoSeconds) {
  RollingPanel& rolling = OpenRoll(8, 1000);
  FinishSpin();
  constexpr double kFrame = 1.0 / 60.0;
  // Seconds after the start of the roll by which each slot, from left to right, has to hold its
  // final category.
  const std::array<double, 3> settles = {1.7, 1.8, 1.9};
  // The latest mismatch over all eight rolls. In a single roll a spinning slot may happen to show
  // its final category early, which says nothing about when it stops.
  std::array<double, 3> latestChange{};
  for (int roll = 0; roll < 8; ++roll) {
    rolling.Rerolling();
    // The roll starts now: frame n ends n/60 s later.
    std::array<double, 3> lastDifferent{};
    // 130 frames are about 2.17 s, enough to look past the end of the spin.
    for (int frame = 1; frame <= 130; ++frame) {
      Frames(1);
      const double t = frame * kFrame;
      for (size_t i = 0; i < 3; ++i) {
        if (rolling.items[i]->category != rolling.category[i]) lastDifferent[i] = t;
      }
      // The frames right around 2.0 s are left unchecked, as rounding may put the end of the spin
      // a frame earlier or later.
      if (t < 2.0 - kFrame) {
        EXPECT_TRUE(rolling.isRolling) << t;
        for (const game::RollingItem* item : rolling.items) EXPECT_FALSE(item->enable) << t;
      }
      if (t > 2.0 + 2 * kFrame) {
        EXPECT_FALSE(rolling.isRolling) << t;
        for (const game::RollingItem* item : rolling.items) EXPECT_TRUE(item->enable) << t;
      }
    }
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_LT(lastDifferent[i], settles[i]) << "slot " << i << " holds its category once settled";
      latestChange[i] = std::max(latestChange[i], lastDifferent[i]);
    }
  }
  for (size_t i = 0; i < 3; ++i) {
    // The slot must still have shown something else one 0.1 s step before it settles. For slot 0
    // that means a mismatch later than about 1.59 s, with half a frame of tolerance.
    EXPECT_GT(latestChange[i], settles[i] - 0.1 - kFrame / 2) << "slot " << i << " spins until its step";
  }
}

TEST_F(RollTest, TheLightsTakeTurnsEveryFifthOfASecondWhileTheSlotsSpin) {
  RollingPanel& rolling = OpenRoll(5);
  // The first spin is waited out so that the re-roll starts at a known moment and frame 1 is its
  // first frame.
  FinishSpin();
  rolling.Rerolling();
  EXPECT_TRUE(rolling.light2->activeSelf()) << "light 2 first";
  EXPECT_FALSE(rolling.light1->activeSelf());
  std::vector<int> changes;  // frames at which the lit set changed
  bool lit2 = true;
  // 180 frames are 3 s, so the last second also shows that the lights stop changing after the
  // spin.
  for (int frame = 1; frame <= 180; ++frame) {
    Frames(1);
    EXPECT_NE(rolling.light1->activeSelf(), rolling.light2->activeSelf());
    if (rolling.light2->activeSelf() != lit2) {
      lit2 = !lit2;
      changes.push_back(frame);
    }
  }
  ASSERT_EQ(changes.size(), 9u) << "ten turns of 0.2 s in the 2 s spin, then the lights rest";
  // 0.2 s is 12 frames at 60 per second; one frame either way is allowed for rounding.
  for (size_t i = 1; i < changes.size(); ++i) EXPECT_NEAR(changes[i] - changes[i - 1], 12, 1);
}

TEST_F(RollTest, EachRolledCategoryIsReported) {
  RollingPanel& rolling = OpenRoll(5);
  // No time has passed since the scene opened: the result is drawn and reported when the spin
  // starts, not when it ends.
  EXPECT_EQ(Values("Themes", "distributed"), rolling.category);
  FinishSpin();
  // Copied, because the re-roll replaces rolling.category.
  const std::vector<std::string> before = rolling.category;
  services.events().clear();
  rolling.Rerolling();
  EXPECT_EQ(Values("Themes", "re-roll"), before) << "the three on show when the re-roll was asked";
  EXPECT_EQ(Values("Themes", "distributed"), rolling.category);
}

TEST_F(RollTest, AReRollCostsFifteenCoinsAndTooFewOpenTheShop) {
  struct Case {
    const char* name;
    int coins;
    bool tutorialGrantsFree;  // the re-roll tour waits for its free re-roll
    int coinsAfter;
    bool rolls;
  };
  const Case cases[] = {
      {"exactly fifteen", 15, false, 0, true},
      {"fourteen", 14, false, 14, false},
      {"free in the tour", 15, true, 15, true},
      {"even the free one needs fifteen", 14, true, 14, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    withGuide = true;
    // The guide outlives the scene of each row, so it is reset to keep one row's step and flags
    // out of the next.
    guide = FakeGuide{};
    guide.step = game::RollGuide::kFinishedStep;
    RollingPanel& rolling = OpenRoll(5, c.coins);
    FinishSpin();
    // A re-roll is free while wasReroll is false, hence the inversion.
    guide.wasReroll = !c.tutorialGrantsFree;
    services.events().clear();
    // Put on another page first, so that finding "coins" later shows that the refused re-roll
    // chose it.
    game::ShoppingPanel::Select(game::ShopPage::Energy);
    rolling.Rerolling();
    EXPECT_EQ(GameCommon::totalCoin(), c.coinsAfter);
    EXPECT_EQ(rolling.isRolling, c.rolls);
    EXPECT_EQ(Values("Themes", "re-roll").size(), c.rolls ? 3u : 0u);
    game::Panel* shop = game::PanelCatalogue::Find(game::PanelId::shopPanel);
    // Checked in both directions: the shop is on top exactly when the re-roll was refused.
    EXPECT_EQ(game::PanelManager::single->subPanel.Get() == shop, !c.rolls) << "the shop stacks on the roll";
    if (!c.rolls) {
      EXPECT_EQ(ShownShopPage(), "coins");
    }
    if (c.tutorialGrantsFree && c.rolls) {
      // The free re-roll is used up by the first one that goes through, and the price returns.
      EXPECT_TRUE(guide.wasReroll);
      EXPECT_EQ(rolling.reroll_price->text, "15");
    }
  }
}

TEST_F(RollTest, TheReRollTourShowsTheReRollAsFreeAndEndsItsStep) {
  withGuide = true;
  guide.step = game::RollGuide::kRerollStep;
  RollingPanel& rolling = OpenRoll(5, 40);
  EXPECT_EQ(rolling.reroll_price->text, "<color=#fcf11e>FREE</color>") << "the tour's step is due";
  FinishSpin();
  EXPECT_EQ(guide.rollEnds, 1) << "the tutorial hears when the spin has ended";
  guide.wasReroll = false;  // the tour begins
  rolling.Rerolling();
  EXPECT_EQ(guide.step, game::RollGuide::kFinishedStep);
  EXPECT_EQ(GameCommon::totalCoin(), 40);
  EXPECT_EQ(rolling.reroll_price->text, "15");
  FinishSpin();
  rolling.Rerolling();
  EXPECT_EQ(GameCommon::totalCoin(), 25) << "only the first one is free";
}

TEST_F(RollTest, PressesAndReRollsDuringTheSpinAreIgnored) {
  RollingPanel& rolling = OpenRoll(5, 100);
  // Halfway through the 2 s spin.
  Seconds(1.0);
  TapAt(rolling.items[0]->node());
  rolling.Rerolling();
  rolling.Close();
  EXPECT_EQ(game::GameControl::single->category, "");
  EXPECT_EQ(GameCommon::totalCoin(), 100);
  EXPECT_FALSE(game::PausePanel::single->node().activeSelf());
  EXPECT_TRUE(RollOpen());
}

TEST_F(RollTest, PickingASlotStartsTheLevelOnItsCategoryOnce) {
  // Ten points make a rank, so 37 points show as rank 3 on the slot.
  GameCommon::SetCategoryPoint("Nature", 37);
  RollingPanel& rolling = OpenRoll(8);
  FinishSpin();
  // Nature is the new and last open category at level 8, so it is certain to be drawn, but its
  // slot varies. Slots and rolling.category share their order, so the position found here also
  // indexes the items.
  const auto nature = std::find(rolling.category.begin(), rolling.category.end(), "Nature");
  ASSERT_NE(nature, rolling.category.end());
  game::RollingItem& slot = *rolling.items[static_cast<size_t>(nature - rolling.category.begin())];
  EXPECT_EQ(slot.name->text, "Nature");
  EXPECT_EQ(slot.categoryIcon->sprite, "categoryIcon/Nature");
  EXPECT_EQ(slot.rankText->text, "3");
  EXPECT_TRUE(slot.newTap->activeSelf());
  services.events().clear();

  TapAt(slot.node());
  TapAt(slot.node());  // the panel is still closing
  EXPECT_EQ(game::GameControl::single->category, "Nature");
  EXPECT_EQ(game::MPlayerPrefs::GetString("TheLastestCategory"), "Nature");
  // A second start caused by the second tap would have read another question and left 2 here.
  EXPECT_EQ(GameCommon::GetQuestionIndex("Nature"), 1) << "one level, one question read";
  EXPECT_FALSE(RollOpen());
  EXPECT_EQ(Values("Themes", "play"), std::vector<std::string>{"Nature"});
  EXPECT_EQ(Values("Themes", "new"), std::vector<std::string>{"Nature"});
  EXPECT_EQ(Values("LevelCategoryLocking", "group0"), std::vector<std::string>{"8_Nature"});
  game::CoinPanel& coins = *game::CoinPanel::single;
  EXPECT_EQ(coins.node().parent(), coins.hideSorting);
}

TEST_F(RollTest, ADisplayNameComesFromTheUiTexts) {
  RollingPanel& rolling = OpenRoll(5);
  // Set directly and read with no frame in between, so the running spin cannot overwrite it. Film
  // is the new category of level 5, yet setting it does not light the tag.
  rolling.items[0]->SetCategory("Film");
  EXPECT_EQ(rolling.items[0]->name->text, "Movies");
  EXPECT_FALSE(rolling.items[0]->newTap->activeSelf());
}

TEST_F(RollTest, TheCloseButtonPausesTheLevelOverTheRoll) {
  RollingPanel& rolling = OpenRoll(5);
  FinishSpin();
  rolling.Close();
  Seconds(0.4);
  EXPECT_TRUE(game::PausePanel::single->node().activeSelf());
  EXPECT_EQ(game::PanelManager::single->subPanel.Get(), game::PanelCatalogue::Find(game::PanelId::pausePanel));
  EXPECT_TRUE(RollOpen()) << "the roll waits beneath the pause panel";
  game::PausePanel::single->Close();
  Seconds(0.6);
  // The roll has to be back at full size once the pause panel has gone.
  EXPECT_FLOAT_EQ(rolling.node().rect().localScale.x, 1.0f);
  EXPECT_FALSE(rolling.isRolling) << "coming back is no new roll";
}

TEST_F(RollTest, TheBackKeyLeavesTheRollOpen) {
  OpenRoll(5);
  FinishSpin();
  engine::Input::PressBack();
  Seconds(0.5);
  EXPECT_TRUE(RollOpen());
  EXPECT_FLOAT_EQ(RollingPanel::single->node().rect().localScale.x, 1.0f);
}

TEST_F(RollTest, TheCoinsShowAboveTheMaskOnlyAfterTheTutorial) {
  for (const auto& [step, high] : {std::pair{1, false}, {2, false}, {3, true}}) {
    SCOPED_TRACE(step);
    withGuide = true;
    guide.step = step;
    // Each step opens the scene anew, because the coin display's container is chosen on opening;
    // the change comes between steps 2 and 3.
    OpenRoll(5);
    game::CoinPanel& coins = *game::CoinPanel::single;
    EXPECT_EQ(coins.node().parent(), high ? coins.highSorting : coins.normalSorting);
  }
}

}  // namespace
