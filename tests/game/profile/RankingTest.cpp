// The ranking ladder: the stored place and its per-level factors, competitor names that stay with
// their place and never touch the game's random source, and the strip's climb from the stored place.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/profile/RankData.h"
#include "game/profile/RankItem.h"
#include "game/profile/RankingPanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/support/TestPaths.h"

using game::MPlayerPrefs;
using game::RankData;
using game::RankItem;
using game::RankingPanel;

namespace {

class RankDataTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Store::UseInMemory(); }
};

TEST_F(RankDataTest, ANewPlayerStartsOnAStoredWholePlaceFrom45000To50000) {
  for (uint64_t seed : {1u, 2u, 3u, 99u}) {
    // The store is renewed for every seed, otherwise the second seed would only read back the
    // place stored under the first.
    engine::Store::UseInMemory();
    engine::Random::Seed(seed);
    const float first = RankData::rankPoint();
    EXPECT_GE(first, 45000.0f);
    EXPECT_LT(first, 50000.0f);
    // A round trip through int changes any value with a fraction, so equality means the place is
    // whole.
    EXPECT_EQ(first, static_cast<float>(static_cast<int>(first)));
    EXPECT_EQ(RankData::rankPoint(), first) << "stored on first read";
  }
}

TEST_F(RankDataTest, ThePlaceShownIsTheWholePartAndNeverBelowOne) {
  // The fraction is cut, not rounded, so 1234.9 shows as 1234. Then the floor applies: 0.5 would
  // become 0 and is raised to 1, as are zero and negative values.
  for (const auto& [stored, shown] : {std::pair{1234.9f, 1234}, {1.99f, 1}, {0.5f, 1}, {0.0f, 1}, {-3.0f, 1}}) {
    MPlayerPrefs::SetFloat(RankData::kRankPoint, stored);
    EXPECT_EQ(RankData::GetNowRankIndex(), shown) << stored;
  }
}

// The lowest and highest factor that one pass may apply to the place at this level. Factors below
// one move the player up.
struct FactorCase {
  int level;
  float low;
  float high;
};

/// gtest names the failing case by this instead of a byte dump.
void PrintTo(const FactorCase& c, std::ostream* os) { *os << "level " << c.level; }

class RankFactor : public RankDataTest, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(RankFactor, EachPassMultipliesByTheLevelsRange) {
  const FactorCase& c = GetParam();
  // The factor is random within its range, so twenty seeds are tried. The place is set back to
  // 10000 each time, so the quotient below is the factor of a single pass. The slack of 1e-6
  // absorbs float rounding.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::Seed(seed);
    MPlayerPrefs::SetFloat(RankData::kRankPoint, 10000.0f);
    RankData::UpdateRankPoint(c.level);
    const float factor = RankData::rankPoint() / 10000.0f;
    EXPECT_GE(factor, c.low - 1e-6f) << "level " << c.level;
    EXPECT_LE(factor, c.high + 1e-6f) << "level " << c.level;
  }
}

// The levels sit on both sides of each boundary (10 and 11, 25 and 26, 50 and 51, 100 and 101), so
// a range shifted by one level fails.
INSTANTIATE_TEST_SUITE_P(Levels, RankFactor,
                         ::testing::Values(FactorCase{1, 0.85f, 0.90f}, FactorCase{10, 0.85f, 0.90f},
                                           FactorCase{11, 0.90f, 0.95f}, FactorCase{25, 0.90f, 0.95f},
                                           FactorCase{26, 0.95f, 0.97f}, FactorCase{50, 0.95f, 0.97f},
                                           FactorCase{51, 0.97f, 0.99f}, FactorCase{100, 0.97f, 0.99f},
                                           FactorCase{101, 0.993f, 0.997f}, FactorCase{120, 0.993f, 0.997f}));

// The bounds follow from the start range and the level 1 factors. At best 45000 * 0.85 * 0.85 is
// still about 32512, and a third pass gives about 27636. At worst 50000 * 0.9^4 is 32805, and the
// fifth pass gives about 29525.
TEST_F(RankDataTest, ANewPlayerReachesTheListWithinThreeToFivePasses) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Store::UseInMemory();
    engine::Random::Seed(seed);
    int passes = 0;
    while (RankData::GetNowRankIndex() > 30000) {
      RankData::UpdateRankPoint(1);
      ++passes;
    }
    EXPECT_GE(passes, 3) << seed;
    EXPECT_LE(passes, 5) << seed;
  }
}

TEST(RankNames, StayWithTheirPlaceAndLeaveTheGamesRandomSourceAlone) {
  // The first draw after seeding is noted and the seed set again. If naming a row drew from the
  // shared source, the draw at the end would no longer match.
  engine::Random::Seed(7);
  const float expected = engine::Random::Value();
  engine::Random::Seed(7);
  const std::string name = RankItem::GetName(10, 20);
  EXPECT_EQ(RankItem::GetName(10, 20), name) << "the same place, the same name";
  // The last "#1" must start exactly eight characters before the end of the name.
  EXPECT_EQ(name.rfind("#1", std::string::npos), name.size() - 8) << name;
  // Passed by a player who climbs from 20 to 5, the competitor at place 11 moves to 12 unchanged.
  EXPECT_EQ(RankItem::GetName(11, 5), name);
  // The first argument is a zero-based index and the second the player's place. Index 10 with the
  // player at 20 is place 11. Once the player stands at 5, above that competitor, the same one is
  // found at index 11, with the same flag.
  EXPECT_EQ(RankItem::FlagOf(11, 5, 7), RankItem::FlagOf(10, 20, 7));
  EXPECT_NE(RankItem::GetName(12, 5), name);
  EXPECT_EQ(engine::Random::Value(), expected) << "naming rows draws nothing from the shared source";
}

// --- The strip ------------------------------------------------------------------------------------

class RankingStrip : public ::testing::Test {
 protected:
  // The store and the seed are set before the scene is built, so whatever the panel reads or draws
  // is repeatable. Level 5 lies in the range with factors from 0.85 to 0.90, which the climb test
  // relies on.
  void SetUp() override {
    engine::Store::UseInMemory();
    engine::Random::Seed(11);
    game::GameCommon::SetLevel(5);
    engine::SceneManager::ClearRegistry();
    engine::SceneManager::Register("Strip", [](engine::Scene& scene) {
      engine::Node& canvas = scene.root().AddChild("Canvas");
      canvas.rect().Stretch();
      game::AddRankingPanel(canvas, {0.0f, 0.0f}, 1);
    });
    engine::SceneManager::LoadScene("Strip");
    Run(0.05);
    strip = RankingPanel::single;
    ASSERT_NE(strip, nullptr);
  }
  static void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.01) engine::Engine::Tick(0.01f);
  }
  static std::string Name(const RankItem& row) { return row.nameTxt->text; }

  RankingPanel* strip = nullptr;
};

TEST_F(RankingStrip, ClimbsFromTheStoredPlaceAndThePassedSlideDownByOne) {
  MPlayerPrefs::SetFloat(RankData::kRankPoint, 1200.0f);
  strip->InitRankPanel();
  ASSERT_NE(strip->RowInSlot(2), nullptr);
  // Slots and index both count from zero, so slot 2 is the third row and index 1199 is place 1200.
  EXPECT_EQ(strip->RowInSlot(2)->index + 1, 1200) << "the window opens with the player third";
  EXPECT_EQ(Name(*strip->RowInSlot(2)), "YOU");
  Run(3.0);
  const int target = RankData::GetNowRankIndex();
  // From 1200 the pass leads to between 1020 and 1080, and the extra one leaves room for rounding.
  EXPECT_GE(target, static_cast<int>(1200 * 0.85f));
  EXPECT_LE(target, static_cast<int>(1200 * 0.90f) + 1);
  EXPECT_EQ(RankingPanel::nowRankIndex, target);
  ASSERT_NE(strip->fakeObj, nullptr);
  const auto* player = strip->fakeObj->GetComponent<RankItem>();
  EXPECT_EQ(player->rankNum->text, std::to_string(target));
  EXPECT_EQ(Name(*player), "YOU");
  // The competitor who held the player's new place is one lower, with its name.
  const RankItem* passed = strip->RowAt(target + 1);
  ASSERT_NE(passed, nullptr);
  // For a target of 1050, the row now at place 1051 must carry the name that index 1049 had while
  // the player was still at 1200. The row above the player was not passed, so its name is computed
  // from its own index.
  EXPECT_EQ(Name(*passed), RankItem::GetName(target - 1, 1200));
  EXPECT_EQ(passed->rankNum->text, std::to_string(target + 1));
  const RankItem* above = strip->RowAt(target - 1);
  ASSERT_NE(above, nullptr);
  EXPECT_EQ(Name(*above), RankItem::GetName(target - 2, target));
}

TEST_F(RankingStrip, AtTheTopNothingMovesAndBeyondTheListThePlaceStillImproves) {
  // Any factor below one would take 1.0 under the first place, but the floor in GetNowRankIndex
  // keeps the shown place at 1.
  MPlayerPrefs::SetFloat(RankData::kRankPoint, 1.0f);
  strip->InitRankPanel();
  Run(2.0);
  EXPECT_EQ(RankData::GetNowRankIndex(), 1);
  EXPECT_EQ(strip->fakeObj, nullptr) << "no climb from the top";

  MPlayerPrefs::SetFloat(RankData::kRankPoint, 46000.0f);
  strip->InitRankPanel();
  Run(2.0);
  // One pass takes 46000 to at most about 41400, which is still beyond the list. The stored place
  // therefore improves while no row is lifted.
  EXPECT_LT(RankData::rankPoint(), 46000.0f * 0.9f + 1.0f);
  EXPECT_EQ(strip->fakeObj, nullptr) << "no row to lift beyond 30000";
}

}  // namespace
