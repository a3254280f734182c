// Card counts per expert and language, the upgrade rules and the card side of an upgrade.
#include "engine/core/Log.h"
#include "game/analytics/RecordingServices.h"
#include "game/experts/ExpertFixture.h"
#include "game/experts/ExpertUpgrade.h"

using game::Expert;
using game::ExpertManager;
using game::ExpertUpgrade;
using game::MPlayerPrefs;

namespace {

// The complete store keys expected for one language, written out so that a change to the key
// format, which would lose the counts of existing players, shows here.
struct CountKeys {
  const char* language;
  const char* held;
  const char* total;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const CountKeys& c, std::ostream* os) { *os << c.language; }

class CardCountTest : public ExpertFixture, public ::testing::WithParamInterface<CountKeys> {};

TEST_P(CardCountTest, CountsAreKeptPerLanguage) {
  const CountKeys& c = GetParam();
  MPlayerPrefs::SetLanguage(c.language);
  // The key is absent at this point. The read returns 0 and also creates it, which the next check
  // relies on.
  EXPECT_EQ(ExpertManager::GetCardNumber("Ranger"), 0);
  EXPECT_TRUE(MPlayerPrefs::HasKey(c.held)) << "reading an absent count stores 0";
  EXPECT_EQ(ExpertManager::GetTotalCardNumber("Ranger"), 0);
  EXPECT_TRUE(MPlayerPrefs::HasKey(c.total));

  ExpertManager::AddCardNumber("Ranger", 3);
  // A negative amount consumes cards. The held count goes 0, 3, 1, while the total takes only the
  // positive amount and stays at 3.
  ExpertManager::AddCardNumber("Ranger", -2);
  EXPECT_EQ(MPlayerPrefs::GetInt(c.held), 1);
  EXPECT_EQ(MPlayerPrefs::GetInt(c.total), 3) << "consuming cards leaves the total";
  ExpertManager::AddTotalCardNum("Ranger", 4);
  // The total had reached 3, and the 4 added to it directly make 7.
  EXPECT_EQ(ExpertManager::GetTotalCardNumber("Ranger"), 7);
  // Replaces the held count instead of adding to it: 1 becomes 9, not 10.
  ExpertManager::SetCardNumber("Ranger", 9);
  EXPECT_EQ(ExpertManager::GetCardNumber("Ranger"), 9);

  // Any language but the tested one will do: German for English, and English for the rest.
  MPlayerPrefs::SetLanguage(std::string(c.language) == "English" ? "German" : "English");
  EXPECT_EQ(ExpertManager::GetCardNumber("Ranger"), 0) << "another language counts apart";
}

// English uses the bare key, and the other languages put their name in front of it.
INSTANTIATE_TEST_SUITE_P(Languages, CardCountTest,
                         ::testing::Values(CountKeys{"English", "Ranger_Card_Numbers", "Ranger_Card_TotalNumbers"},
                                           CountKeys{"Spanish", "Spanish_Ranger_Card_Numbers",
                                                     "Spanish_Ranger_Card_TotalNumbers"},
                                           CountKeys{"Arabic", "Arabic_Ranger_Card_Numbers",
                                                     "Arabic_Ranger_Card_TotalNumbers"}),
                         [](const ::testing::TestParamInfo<CountKeys>& keys) { return std::string(keys.param.language); });

// The price of leaving `level` for the next one. Level 0 is a locked expert, so its row is the
// price of the unlock.
struct LevelPrice {
  int level;
  int cards;
  int coins;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const LevelPrice& c, std::ostream* os) { *os << "level " << c.level; }

class LevelPriceTest : public ::testing::TestWithParam<LevelPrice> {};

TEST_P(LevelPriceTest, CardsAndCoinsOfTheNextLevel) {
  EXPECT_EQ(ExpertUpgrade::NeedCardNumber(GetParam().level), GetParam().cards) << "level " << GetParam().level;
  EXPECT_EQ(ExpertUpgrade::NeedCoinNumber(GetParam().level), GetParam().coins) << "level " << GetParam().level;
}

// The unlock takes one card and no coins. After that the coins are 10 plus 20 per level, so level
// 2 costs 50 and level 7 costs 150. The cards rise to 3 at level 3 and stay there.
INSTANTIATE_TEST_SUITE_P(Levels, LevelPriceTest,
                         ::testing::Values(LevelPrice{0, 1, 0}, LevelPrice{1, 1, 30}, LevelPrice{2, 2, 50},
                                           LevelPrice{3, 3, 70}, LevelPrice{4, 3, 90}, LevelPrice{5, 3, 110},
                                           LevelPrice{7, 3, 150}));

TEST(CardCoinRateTest, ByQuality) {
  EXPECT_EQ(ExpertUpgrade::CardCoinRate(0), 5);
  EXPECT_EQ(ExpertUpgrade::CardCoinRate(1), 30);
  EXPECT_EQ(ExpertUpgrade::CardCoinRate(2), 50);
  // A quality without a rate of its own gets the rate of quality 0.
  EXPECT_EQ(ExpertUpgrade::CardCoinRate(7), 5);
}

class ExpertUpgradeTest : public ExpertFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first, since loading the experts and setting the language build
    // on it.
    ExpertFixture::SetUp();
    Load();
    // A language other than English, so the tests can tell that cards are saved and counted for
    // the current language and not for the default one.
    MPlayerPrefs::SetLanguage("Portuguese");
  }
  // Returns the manager's own expert, not a copy, so levels set by a test are what the manager
  // sees. An unknown name throws.
  static Expert& Live(const std::string& name) { return ExpertManager::ExpertList_name_expert().at(name); }
  // The sum over all skills shows how many raises took place without depending on which skills
  // were picked.
  static int SkillPoints(const Expert& expert) {
    int points = 0;
    for (const auto& skill : expert.skills) points += skill.level;
    return points;
  }
  // Records the analytics events for as long as the test runs, so a test can check that an upgrade
  // reports once and a refusal not at all.
  RecordingServices services_;
};

TEST_F(ExpertUpgradeTest, RefusedWithoutTheCardsItNeeds) {
  Expert& doctor = Live("Doctor");
  // Set in memory only, so the card file still says 0. Level 2 needs two cards and only one is
  // held.
  doctor.level = 2;
  ExpertManager::SetCardNumber("Doctor", 1);
  EXPECT_FALSE(ExpertManager::isUpEnough(doctor));
  EXPECT_FALSE(ExpertUpgrade::Upgrade(doctor));
  EXPECT_EQ(doctor.level, 2);
  EXPECT_EQ(ExpertManager::GetCardNumber("Doctor"), 1);
  // A saved refusal would have written the level 2 set above, so reading 0 shows that the file was
  // not touched.
  EXPECT_EQ(ReadCard("Portuguese", "Doctor").level, 0) << "nothing saved";
  EXPECT_TRUE(services_.events().empty());
}

// An expert and the number of skill raises its unlock gives.
struct Unlock {
  const char* name;
  int raisedSkills;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const Unlock& c, std::ostream* os) { *os << c.name; }

class ExpertUnlockTest : public ExpertUpgradeTest, public ::testing::WithParamInterface<Unlock> {};

TEST_P(ExpertUnlockTest, OneCardNoCoinsAndTheQualitysSkillRaise) {
  const std::string name = GetParam().name;
  // One card more than the unlock needs: afterwards one is held, while the total stays at 2.
  ExpertManager::AddCardNumber(name, 2);
  Expert& expert = Live(name);
  const auto raised = ExpertUpgrade::Upgrade(expert);
  // Checks that the upgrade took place, not that a skill was raised. The Wizard's unlock succeeds
  // with an empty list, which is different from a refusal.
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->size(), static_cast<size_t>(GetParam().raisedSkills));
  EXPECT_EQ(SkillPoints(expert), GetParam().raisedSkills);
  EXPECT_EQ(expert.level, 1);
  EXPECT_EQ(ExpertManager::GetCardNumber(name), 1);
  EXPECT_EQ(ExpertManager::GetTotalCardNumber(name), 2);
  EXPECT_EQ(ReadCard("Portuguese", name), expert) << "the card file is saved at once";
  // The English card of the same expert keeps level 0, because the upgrade was made in Portuguese.
  EXPECT_EQ(ReadCard("English", name).level, 0) << "into the current language's folder";
  ASSERT_EQ(services_.events().size(), 1u);
  EXPECT_EQ(services_.events()[0], (RecordedEvent{"Expert", {{name, "1_upgrade"}}}));
}

INSTANTIATE_TEST_SUITE_P(Qualities, ExpertUnlockTest,
                         ::testing::Values(Unlock{"Ranger", 1}, Unlock{"Doctor", 1}, Unlock{"Wizard", 0}),
                         [](const ::testing::TestParamInfo<Unlock>& unlock) { return std::string(unlock.param.name); });

TEST_F(ExpertUpgradeTest, ALaterUpgradeConsumesTheLevelsCards) {
  Expert& doctor = Live("Doctor");
  doctor.level = 2;
  doctor.skills[0].level = 1;
  // The price is that of the level before the upgrade: level 2 takes two of the five cards and
  // leaves three.
  ExpertManager::SetCardNumber("Doctor", 5);
  const auto raised = ExpertUpgrade::Upgrade(doctor);
  ASSERT_TRUE(raised);
  EXPECT_EQ(raised->size(), 1u);
  EXPECT_EQ(doctor.level, 3);
  EXPECT_EQ(SkillPoints(doctor), 2);
  EXPECT_EQ(ExpertManager::GetCardNumber("Doctor"), 3) << "level 2 needs 2 cards";
}

TEST_F(ExpertUpgradeTest, AHighExpertWithOnePointLeftGetsOneRaiseThenStops) {
  Expert& wizard = Live("Wizard");
  wizard.level = 4;
  wizard.skills[0].level = 4;  // full
  wizard.skills[1].level = 2;  // one below its maximum of 3
  // Exactly the three cards level 4 needs, so none are left afterwards.
  ExpertManager::SetCardNumber("Wizard", 3);
  const auto raised = ExpertUpgrade::Upgrade(wizard);
  ASSERT_TRUE(raised);
  // The list holds the indices of the raised skills. Only skill 1 had room, and for a single
  // point, so it appears once and the raising stops there.
  EXPECT_EQ(*raised, std::vector<size_t>{1});
  EXPECT_EQ(wizard.skills[1].level, 3);
  EXPECT_TRUE(ExpertManager::isFullLevel(wizard));
  EXPECT_EQ(ExpertManager::GetCardNumber("Wizard"), 0);

  // Ten cards are more than any level tested here costs, so the refusal must come from the full
  // skills and not from the cards.
  ExpertManager::SetCardNumber("Wizard", 10);
  EXPECT_FALSE(ExpertManager::isUpEnough(wizard)) << "a full expert takes no more upgrades";
  EXPECT_FALSE(ExpertUpgrade::Upgrade(wizard));
}

TEST_F(ExpertUpgradeTest, RaisesOnlySkillsBelowTheirMaximum) {
  Expert expert{"Test", 1, 2, {{"A", 5, 5}, {"B", 0, 3}, {"C", 2, 2}}};
  // Five raises are asked for, but A and C are full and B can only go from 0 to 3. The index of B
  // therefore comes back three times and the other two raises are dropped.
  const auto raised = ExpertUpgrade::RaiseSkills(expert, 5);
  EXPECT_EQ(raised, (std::vector<size_t>{1, 1, 1})) << "three points were left";
  EXPECT_EQ(expert.skills[0].level, 5);
  EXPECT_EQ(expert.skills[2].level, 2);
  Expert none{"Nobody", 1, 0, {}};
  EXPECT_TRUE(ExpertManager::isFullLevel(none)) << "no skills is full";
  // With no skill to raise, the call ends with an empty list instead of searching on.
  EXPECT_TRUE(ExpertUpgrade::RaiseSkills(none, 2).empty());
}

TEST_F(ExpertUpgradeTest, TheRedDotLooksAtEveryQuality) {
  EXPECT_FALSE(ExpertManager::isHasUpgrade());
  // One card is enough for the unlock at level 0, so a single expert turns the dot on.
  ExpertManager::AddCardNumber("Baker", 1);
  EXPECT_TRUE(ExpertManager::isHasUpgrade());
  MPlayerPrefs::SetLanguage("English");
  EXPECT_FALSE(ExpertManager::isHasUpgrade()) << "the card was counted in Portuguese";
}

}  // namespace
