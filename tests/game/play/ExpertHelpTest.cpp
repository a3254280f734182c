// Expert help on the classic level: who is listed and in what order, what a call costs, and the
// options an expert names (always the right one, fewer the better the skill).
#include <algorithm>
#include <array>
#include <set>

#include "ClassicLevelFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/Text.h"
#include "game/experts/ExpertManager.h"
#include "game/play/classic/ExpertCaller.h"
#include "game/play/classic/ExpertPanel.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/HelpPanel.h"
#include "game/play/classic/SkillOption.h"
#include "game/play/classic/SkillUseBtn.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/TolerantDate.h"

using game::ExpertCaller;
using game::ExpertPanel;
using game::GameCommon;
using game::GameControl;
using game::HelpPanel;
using game::SkillOption;

namespace {

// Keeps the list order, so comparing the result checks the sorting as well as the members.
std::vector<std::string> Names(const std::vector<game::Expert*>& list) {
  std::vector<std::string> names;
  for (const game::Expert* expert : list) names.push_back(expert->name);
  return names;
}

// Runs every right position, count and 40 seeds, since both the wrong options and the place of the
// right one may depend on the draw.
TEST(HintPick, TheRightOptionIsAlwaysNamedSecondOfTwoAndNeverFirstOfThree) {
  for (int right = 0; right < 4; ++right) {
    // The three wrong positions in rising order. For right = 1 they are 0, 2 and 3.
    std::vector<int> others;
    for (int i = 0; i < 4; ++i) {
      if (i != right) others.push_back(i);
    }
    for (int count = 1; count <= 3; ++count) {
      for (int seed = 0; seed < 40; ++seed) {
        engine::Random::Seed(static_cast<uint32_t>(seed));
        const std::vector<int> named = HelpPanel::GetRandom(others, right, count);
        SCOPED_TRACE(::testing::Message() << "right " << right << " count " << count << " seed " << seed);
        ASSERT_EQ(named.size(), static_cast<size_t>(count));
        EXPECT_EQ(std::set<int>(named.begin(), named.end()).size(), named.size()) << "no option twice";
        // If the right option is missing, this equals count, and the table below is false there
        // for each count: slot 1 for one, slot 2 for two, slot 3 for three. A missing right option
        // therefore fails too.
        const auto at = std::find(named.begin(), named.end(), right) - named.begin();
        // One named: it is the right one; two: the right one second; three: never first.
        const std::array<bool, 4> allowed = {count == 1, count >= 2, count == 3, false};
        EXPECT_TRUE(allowed[static_cast<size_t>(at)]) << "at " << at;
      }
    }
  }
}

// The coin matters only at levels 2 and 4, where it decides between two neighbouring counts. Level
// 0 and below name nothing, and levels past 5 stay at one.
TEST(HintPick, TheSkillLevelDecidesHowManyOptionsAreNamed) {
  struct Case {
    int level;
    int heads;  // coin 0
    int tails;  // coin 1
  };
  for (const Case& c : {Case{-1, 0, 0}, Case{0, 0, 0}, Case{1, 3, 3}, Case{2, 3, 2}, Case{3, 2, 2}, Case{4, 2, 1},
                        Case{5, 1, 1}, Case{6, 1, 1}}) {
    EXPECT_EQ(HelpPanel::NamedCount(c.level, 0), c.heads) << c.level;
    EXPECT_EQ(HelpPanel::NamedCount(c.level, 1), c.tails) << c.level;
  }
}

class ExpertHelpTest : public ClassicLevelFixture {
 protected:
  static int Marked(const GameControl& game, bool right) {
    int marked = 0;
    for (const game::Option* option : game.OptionsList) {
      // A mark counts when it is visible and its option's text being the answer agrees with
      // `right`, so one function serves both the right and the wrong marks.
      if (Shown(option->hintMark) && (option->option == game.answer()) == right) ++marked;
    }
    return marked;
  }
  // Returns null for an expert who is not listed. The tests use the result without checking, so
  // they must ask for one who has a row.
  static SkillOption* RowOf(const std::string& name) {
    for (SkillOption* row : ExpertPanel::single->optionsList) {
      if (row->expert->name == name) return row;
    }
    return nullptr;
  }
};

// Owned experts sort by their skill in the category: Wizard 5, Guard 4, then Ranger and Captain
// with 2 each. Baker's skill 0 keeps him out because he is owned, whereas Doctor is listed with 0
// as a locked expert.
TEST_F(ExpertHelpTest, OwnedExpertsComeBestFirstThenTheLockedOnesAndUselessOnesStayOut) {
  test_support::SeedExperts({{"Ranger", 1, 0, {{"Animal", 2, 5}}},
                             {"Baker", 1, 0, {{"Animal", 0, 4}}},   // owned, no help yet
                             {"Surfer", 1, 0, {{"Ocean", 3, 4}}},   // no skill for the category
                             {"Guard", 1, 0, {{"Animal", 4, 4}}},
                             {"Doctor", 0, 1, {{"Animal", 0, 5}}},  // not owned
                             {"Captain", 3, 1, {{"Animal", 2, 5}}},
                             {"Wizard", 1, 2, {{"Animal", 5, 5}}}});
  // The catalogue and the questions must be in place before the level starts, because the caller's
  // lists are built for the chosen category during the start.
  GiveBank("Animal", 40);
  StartLevel("Animal");
  const ExpertCaller& caller = *ExpertCaller::single;
  EXPECT_EQ(Names(caller.unlock), (std::vector<std::string>{"Wizard", "Guard", "Ranger", "Captain"}))
      << "equal levels keep catalogue order";
  EXPECT_EQ(Names(caller.locked), (std::vector<std::string>{"Doctor"}));
  // The panel's order is the unlocked list followed by the locked one.
  EXPECT_EQ(Names(caller.experts), (std::vector<std::string>{"Wizard", "Guard", "Ranger", "Captain", "Doctor"}));
  ASSERT_EQ(ExpertPanel::single->optionsList.size(), 5u);
  EXPECT_TRUE(RowOf("Doctor")->mask->activeSelf());
  EXPECT_FALSE(RowOf("Wizard")->mask->activeSelf());
}

// A missing FirstExpertBtn key makes the call free, so it works with no energy at all, and the
// call writes the key.
TEST_F(ExpertHelpTest, TheFirstCallEverIsFreeWithNoEnergyAndMarksTheRightOptionAmongTwo) {
  test_support::SeedExperts({{"Captain", 2, 1, {{"Animal", 3, 5}}}});
  GiveBank("Animal", 40);
  GameCommon::SetEnergy(0);
  GameControl& game = StartLevel("Animal");
  TapAt(ExpertCaller::single->node());
  ASSERT_TRUE(IsOpen(game::PanelId::expertPanel));
  EXPECT_TRUE(game.timePause()) << "the clock stands while the panel is open";
  TapAt(RowOf("Captain")->node());
  Seconds(0.4);
  EXPECT_TRUE(IsOpen(game::PanelId::helpPanel));
  EXPECT_EQ(GameCommon::energy(), 0);
  EXPECT_TRUE(game::MPlayerPrefs::HasKey("FirstExpertBtn"));
  EXPECT_EQ(Marked(game, true), 1);
  // At skill 3 both coin sides give two named options, so one right and one wrong mark appear
  // whatever is drawn and no seed is needed.
  EXPECT_EQ(Marked(game, false), 1) << "skill 3 names exactly two options";
  // The hint shows the answer with its first letter in upper case, so the raw answer text might
  // not be found.
  EXPECT_NE(HelpPanel::single->hintText->text.find(game::Option::UpperFirstChar(game.answer())), std::string::npos);

  HelpPanel::single->Close();
  Seconds(0.4);
  EXPECT_FALSE(game.timePause());
  EXPECT_TRUE(ExpertCaller::single->used);
  // The clock runs again and the question is still open, so it is the used flag that keeps the
  // panel from opening.
  TapAt(ExpertCaller::single->node());
  EXPECT_FALSE(IsOpen(game::PanelId::expertPanel)) << "one call per question";
}

// Skill 5 gives one named option on either coin side, and a single named option is the right one.
TEST_F(ExpertHelpTest, SkillFiveNamesOnlyTheRightOption) {
  test_support::SeedExperts({{"Wizard", 4, 2, {{"Animal", 5, 5}}}});
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal");
  TapAt(ExpertCaller::single->node());
  TapAt(RowOf("Wizard")->node());
  EXPECT_EQ(Marked(game, true), 1);
  EXPECT_EQ(Marked(game, false), 0);
}

TEST_F(ExpertHelpTest, ARechargingFreeCallCostsThePriceAndShowsTheTimeLeft) {
  test_support::SeedExperts({{"Captain", 2, 1, {{"Animal", 3, 5}}}});
  GiveBank("Animal", 40);
  // Ends the free first call, so that only the expert's own recharge time decides whether this
  // call costs anything.
  game::MPlayerPrefs::SetInt("FirstExpertBtn", 1);
  GameCommon::SetEnergy(50);
  GameControl& game = StartLevel("Animal");
  TapAt(ExpertCaller::single->node());
  SkillOption& row = *RowOf("Captain");
  // Called 3 h 59 min ago, as of this frame.
  const auto calledAt = game::TolerantDate::Now().AddSeconds(-(3 * 3600 + 59 * 60));
  // The time left is 00:01:00 after 3 h 59 min, so a free call takes four hours to come back.
  game::MPlayerPrefs::SetString("FreeTime_Of_Captain", game::TolerantDate::Write(calledAt));
  // The row was set up before the call time was written, so it is refreshed by hand. No frame
  // passes in between, which keeps the countdown at a full minute.
  row.useBtn->SetButton();
  EXPECT_TRUE(Shown(row.useBtn->priceBtn));
  EXPECT_FALSE(Shown(row.useBtn->freeBtn));
  EXPECT_EQ(row.useBtn->retimeText->text, "00:01:00");
  TapAt(row.node());
  EXPECT_EQ(GameCommon::energy(), 50 - ExpertCaller::price());
  EXPECT_TRUE(ExpertCaller::single->used);
  // Only the right mark is checked here, as the energy and the used flag are what this test is
  // about.
  EXPECT_GE(Marked(game, true), 1);
}

TEST_F(ExpertHelpTest, ShortOfEnergyTheShopOpensAndNothingIsSpent) {
  test_support::SeedExperts({{"Captain", 2, 1, {{"Animal", 3, 5}}}});
  GiveBank("Animal", 40);
  game::MPlayerPrefs::SetInt("FirstExpertBtn", 1);
  // A call made just now leaves the whole recharge time to run, so the expert has to be paid for.
  game::MPlayerPrefs::SetString("FreeTime_Of_Captain", game::TolerantDate::Write(game::TolerantDate::Now()));
  // One below the price is the highest amount that must still be refused.
  GameCommon::SetEnergy(ExpertCaller::price() - 1);
  GameControl& game = StartLevel("Animal");
  TapAt(ExpertCaller::single->node());
  TapAt(RowOf("Captain")->node());
  EXPECT_EQ(GameCommon::energy(), ExpertCaller::price() - 1);
  // The refused call does not use up the question's one call, so the player can buy energy and ask
  // again.
  EXPECT_FALSE(ExpertCaller::single->used);
  EXPECT_EQ(Marked(game, true), 0);
  // The shop may show up as its own panel or as a sub panel over the open expert panel. Either one
  // is accepted.
  EXPECT_TRUE(IsOpen(game::PanelId::shopPanel) || game::PanelManager::single->subPanel.Get() != nullptr);
}

// Opening the panel and closing it is enough to write the key, so the free first call is gone. The
// call for this question is not, since the used flag stays clear.
TEST_F(ExpertHelpTest, ClosingThePanelWithoutACallEndsTheFreeFirstCall) {
  test_support::SeedExperts();
  GiveBank("Animal", 40);
  GameControl& game = StartLevel("Animal");
  TapAt(ExpertCaller::single->node());
  ExpertPanel::single->Close();
  Seconds(0.4);
  EXPECT_TRUE(game::MPlayerPrefs::HasKey("FirstExpertBtn"));
  EXPECT_FALSE(game.timePause());
  EXPECT_FALSE(ExpertCaller::single->used);
}

}  // namespace
