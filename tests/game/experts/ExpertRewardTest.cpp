// The random expert reward: the 60/35/5 quality draw, then a uniform name of that quality.
#include <map>

#include "engine/core/Log.h"
#include "game/experts/ExpertFixture.h"

using game::Expert;
using game::ExpertManager;

namespace {

// Tests the random reward in two layers: first the mapping from a roll to a quality, then whole
// draws by GetExpertReward on a loaded Spanish catalogue. A draw takes a name from the quality's
// list and then finds its record in the name table, so the failure test damages each of the two
// separately.
struct Roll {
  int roll;
  int quality;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const Roll& c, std::ostream* os) { *os << "roll " << c.roll; }

class QualityOfRollTest : public ::testing::TestWithParam<Roll> {};

TEST_P(QualityOfRollTest, FallsInTheWeightBand) {
  EXPECT_EQ(ExpertManager::QualityOfRoll(GetParam().roll), GetParam().quality) << "roll " << GetParam().roll;
}

// Both edges of each band: 0 to 59, 60 to 94 and 95 to 99, which are 60, 35 and 5 rolls wide.
INSTANTIATE_TEST_SUITE_P(Boundaries, QualityOfRollTest,
                         ::testing::Values(Roll{0, 0}, Roll{59, 0}, Roll{60, 1}, Roll{94, 1}, Roll{95, 2},
                                           Roll{99, 2}));

class ExpertRewardTest : public ExpertFixture {
 protected:
  void SetUp() override {
    // Must come first, because it sets the folders and packs the catalogue that Load reads.
    ExpertFixture::SetUp();
    Load();
    game::MPlayerPrefs::SetLanguage("Spanish");
  }
};

TEST_F(ExpertRewardTest, DrawsQualitiesByTheirWeightsAndNamesUniformly) {
  // At this count the share of 0.60 has a standard deviation of about 0.0035, so a tolerance of
  // 0.02 leaves ample room.
  constexpr int kDraws = 20000;
  std::map<std::string, int> drawn;
  for (int i = 0; i < kDraws; ++i) {
    Expert* expert = ExpertManager::GetExpertReward();
    ASSERT_NE(expert, nullptr);
    EXPECT_EQ(expert, &ExpertManager::Language_ExpertList_name_expert["Spanish"].at(expert->name))
        << "the live record of the current language";
    ++drawn[expert->name];
  }
  auto share = [&](const std::string& name) { return static_cast<double>(drawn[name]) / kDraws; };
  EXPECT_NEAR(share("Ranger") + share("Baker"), 0.60, 0.02);
  EXPECT_NEAR(share("Ranger"), 0.30, 0.02) << "the two low experts share their quality's weight";
  EXPECT_NEAR(share("Doctor"), 0.35, 0.02);
  EXPECT_NEAR(share("Wizard"), 0.05, 0.01);
}

TEST_F(ExpertRewardTest, AGivenQualitySkipsTheDraw) {
  for (int i = 0; i < 50; ++i) {
    Expert* expert = ExpertManager::GetExpertReward(game::Quality::high);
    ASSERT_NE(expert, nullptr);
    EXPECT_EQ(expert->name, "Wizard");
  }
}

TEST_F(ExpertRewardTest, AFailedDrawGivesNoneAndLogsWhy) {
  // Quality 1 now has no name to draw, while Wizard can still be drawn but has no record.
  ExpertManager::Language_ExpertList_quality_name["Spanish"][1].clear();
  ExpertManager::Language_ExpertList_name_expert["Spanish"].erase("Wizard");
  struct Case {
    int quality;
    const char* log;
  };
  for (const Case& c : {Case{1, "no expert of quality 1 in Spanish"}, Case{2, "Wizard has no card in Spanish"},
                        Case{3, "no quality 3"}, Case{-1, "no quality -1"}}) {
    engine::LogCapture log;
    EXPECT_EQ(ExpertManager::GetExpertReward(c.quality), nullptr) << c.quality;
    EXPECT_TRUE(log.Contains(c.log)) << c.quality;
  }
  game::MPlayerPrefs::SetLanguage("Thai");
  EXPECT_EQ(ExpertManager::GetExpertReward(0), nullptr) << "a language without experts";
}

}  // namespace
