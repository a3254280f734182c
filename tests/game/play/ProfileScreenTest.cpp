// The profile screen: grade and fame at the thresholds and the top, what the next rise pays, open
// categories, and the portrait (a default per language, only owned experts can be chosen).
#include "ExpertTables.h"
#include "LevelFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/experts/ExpertManager.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/profile/ProfileChangePanel.h"
#include "game/profile/ProfileHead.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

using game::GameCommon;
using game::MPlayerPrefs;
using game::PlayerLevelManager;
using game::ProfileChangePanel;
using game::ProfileHead;

namespace {

class ProfileScreenTest : public LevelFixture {
 protected:
  void TearDown() override {
    test_support::ClearExperts();
    LevelFixture::TearDown();
  }
  // Seed the experts, fame and levels first, because the screen fills its labels as it opens. The
  // reference belongs to the scene and must not be used after another one is loaded.
  static ProfileHead& OpenProfile() {
    Open("Profile2");
    return *ProfileHead::single;
  }
};

// One player level with the fame it holds and what the screen should show for it. Levels count
// from 0, and the last grade name covers level 7 and above.
struct GradeCase {
  int level;
  int fame;
  const char* grade;
  // Fame and the amount needed for the next rise, or the fame alone once the top grade is reached.
  const char* fameText;
  // The fame divided by the whole amount needed, not by the distance from the previous grade: 4000
  // of 5000 gives 0.8. The top grade shows a full bar.
  float fill;
  bool hearts;   // the next rise raises the heart maximum
  bool refill;   // ... shortens the refill time
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const GradeCase& c, std::ostream* os) { *os << "level " << c.level << ", fame " << c.fame; }

class ProfileGrade : public ProfileScreenTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(ProfileGrade, ShowsTheGradeTheFameAndTheNextRise) {
  const GradeCase& c = GetParam();
  // The screen also shows a portrait taken from the expert catalogue, so experts are needed even
  // though this test is about grades.
  test_support::SeedExperts();
  PlayerLevelManager::SetPlayerLevel(c.level);
  GameCommon::SetFame(c.fame);
  ProfileHead& head = OpenProfile();
  EXPECT_EQ(head.expertName->text, c.grade);
  EXPECT_EQ(head.fameText->text, c.fameText);
  EXPECT_NEAR(head.progress->fillAmount, c.fill, 1e-4);
  EXPECT_EQ(head.heartIncrease->activeSelf(), c.hearts);
  EXPECT_EQ(head.timespandown->activeSelf(), c.refill);
  EXPECT_TRUE(head.cardreward->activeSelf()) << "every row pays a card";
  // The icons end at index 7, so level 8 shows the same one as level 7.
  EXPECT_EQ(head.icon->sprite, head.levelicon[static_cast<size_t>(std::min(c.level, 7))]);
}

// Fame 199 is one below the first threshold and 200 is the start of the next grade. Levels 7 and 8
// look alike in grade and bar, but level 7 still has a rise ahead that adds a heart, while level 8
// has neither bonus left.
INSTANTIATE_TEST_SUITE_P(
    Levels, ProfileGrade,
    ::testing::Values(GradeCase{0, 199, "Beginner", "199/200", 0.995f, false, false},
                      GradeCase{1, 200, "Novice", "200/1000", 0.2f, true, false},
                      GradeCase{3, 4000, "Virtuoso", "4000/5000", 0.8f, false, true},
                      GradeCase{7, 31000, "Immortal", "31000", 1.0f, true, false},
                      GradeCase{8, 999999, "Immortal", "999999", 1.0f, false, false}),
    [](const auto& test) { return "Level" + std::to_string(test.param.level); });

TEST_F(ProfileScreenTest, CountsTheCategoriesOpenAtThePlayersLevel) {
  test_support::SeedExperts();
  game::GameData::Language_categoryList["English"] = {"Animal", "Food", "Space", "Art"};
  // At player level 5, Animal, Food and Space are open, since a category opens at its own level
  // and not one later. Art needs 6, which leaves 3 of 4, or 0.75.
  game::GameData::Language_CategoryLevel["English"] = {{"Animal", 1}, {"Food", 1}, {"Space", 5}, {"Art", 6}};
  GameCommon::SetLevel(5);
  ProfileHead& head = OpenProfile();
  EXPECT_EQ(head.progressText->text, "3/4");
  EXPECT_FLOAT_EQ(head.progressImg->fillAmount, 0.75f);
  EXPECT_EQ(head.lock_Category, (std::vector<std::string>{"Art"}));
  // No TearDown empties these two static tables, so they are cleared here to keep them out of
  // later tests.
  game::GameData::Language_categoryList.clear();
  game::GameData::Language_CategoryLevel.clear();
}

TEST_F(ProfileScreenTest, TheDefaultPortraitIsStoredOwnedOrNotAndOnlyOwnedExpertsCanBeChosen) {
  // Only Baker is above level 0 and therefore owned. Ranger comes first in the list, so the
  // default portrait is a locked expert.
  test_support::SeedExperts({{"Ranger", 0, 0, {{"Animal", 0, 5}}},
                             {"Baker", 2, 0, {{"Food", 1, 4}}},
                             {"Doctor", 0, 1, {{"Animal", 0, 5}}}});
  ProfileHead& head = OpenProfile();
  EXPECT_EQ(MPlayerPrefs::GetString("English_ProfileExpert"), "Ranger") << "the language's first expert";
  EXPECT_EQ(head.headpic->sprite, game::ExpertManager::GetExpertIcon("Ranger"));

  head.OnHeadPicClick();
  Seconds(0.4);
  ProfileChangePanel& chooser = *ProfileChangePanel::single;
  ASSERT_TRUE(IsOpen(game::PanelId::profileChangePanel));
  // The refused choice leaves the earlier mark alone, even though Ranger is locked too: ownership
  // is tested when a new expert is chosen, not for the default.
  chooser.SetChoseExpert("Doctor");
  EXPECT_EQ(chooser.choseEpxert, "Ranger") << "a locked expert cannot be marked";
  EXPECT_TRUE(chooser.expertDic.at("Doctor")->mask->activeSelf());
  chooser.SetChoseExpert("Baker");
  EXPECT_TRUE(chooser.expertDic.at("Baker")->frame->activeSelf());
  // Marking only selects within the dialog; this confirmation carries the mark over to the profile
  // and to the store.
  chooser.OnClickChose();
  EXPECT_EQ(head.expert(), "Baker");
  EXPECT_EQ(MPlayerPrefs::GetString("English_ProfileExpert"), "Baker");

  // Each question language keeps its own portrait.
  MPlayerPrefs::SetLanguage("Spanish");
  EXPECT_EQ(ProfileHead::PortraitKey(), "Spanish_ProfileExpert");
  // The argument is a fallback for a language with no stored portrait. Spanish has none and
  // returns it, while English ignores it and returns the stored Baker.
  EXPECT_EQ(ProfileHead::ReadPortrait("Surfer"), "Surfer");
  MPlayerPrefs::SetLanguage("English");
  EXPECT_EQ(ProfileHead::ReadPortrait("Surfer"), "Baker");
}

}  // namespace
