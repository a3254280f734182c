// The experts scene: locked experts with a card unlock as the grid opens, the card upgrades for coins
// (or sends to the shop), a full expert's cards turn into coins; the start screen's arrow.
#include <filesystem>

#include "ExpertTables.h"
#include "LevelFixture.h"
#include "engine/res/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/ExpertBtn.h"
#include "game/experts/ExpertCard.h"
#include "game/experts/ExpertItem.h"
#include "game/experts/ExpertItemParent.h"
#include "game/experts/ExpertManager.h"
#include "game/state/GameCommon.h"
#include "support/ShopPages.h"
#include "support/TempFolder.h"

using game::ExpertCard;
using game::ExpertItem;
using game::ExpertItemParent;
using game::ExpertManager;
using game::GameCommon;

namespace {

// The expert catalogue lives in static tables and card saves go to disk, so each test gets a
// temporary data folder and empties the tables when it ends. A test must seed the experts, cards
// and coins before it opens the scene, since the grid is built and locked experts are unlocked
// during that opening.
class ExpertScreensTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    data_ = test_support::MakeTempFolder("quizzaro-expert-screens");
    engine::Paths::SetDataDir(data_);
  }
  void TearDown() override {
    // The order matters: the scene is unloaded by the base class while the data path is still
    // valid, then the path is reset, and only then is the folder deleted.
    test_support::ClearExperts();
    LevelFixture::TearDown();
    engine::Paths::Reset();
    std::filesystem::remove_all(data_);
  }
  // Finds a grid cell by the expert's name, or null if the grid has none. The tests use the result
  // without a check, so ask only for seeded experts and only while the Expert scene is open.
  static ExpertItem* Cell(const std::string& name) {
    for (ExpertItem* item : ExpertItemParent::single->itemList) {
      if (item->expert.name == name) return item;
    }
    return nullptr;
  }
  // Reads the record in the manager's table, not the one a grid cell holds, so a level checked
  // through it is the game state itself.
  static game::Expert& Live(const std::string& name) { return ExpertManager::ExpertList_name_expert().at(name); }
  // Needs the Expert scene open and an expert above level 0, because a locked cell ignores the
  // tap. After the tap's own frame, 0.4 seconds run as 24 frames so the dialog can finish opening.
  static ExpertCard& OpenCard(const std::string& name) {
    TapAt(Cell(name)->node());
    Seconds(0.4);
    return *ExpertCard::single;
  }

  std::filesystem::path data_;
};

TEST_F(ExpertScreensTest, TheGridPutsHighQualityFirstAndUnlocksALockedExpertHoldingACard) {
  test_support::SeedExperts();
  // The default experts all start at level 0. This single card is what sets Doctor apart from
  // Ranger, and the unlock spends it: one card and level 0 become no cards and level 1.
  ExpertManager::SetCardNumber("Doctor", 1);
  Open("Expert");
  std::vector<std::string> order;
  for (const ExpertItem* item : ExpertItemParent::single->itemList) order.push_back(item->expert.name);
  // Quality runs from 2 down to 0, and experts of equal quality keep their seeded order, so Ranger
  // stays ahead of Baker.
  EXPECT_EQ(order, (std::vector<std::string>{"Wizard", "Doctor", "Ranger", "Baker"}));

  EXPECT_EQ(Live("Doctor").level, 1) << "unlocked as the grid opened";
  EXPECT_EQ(ExpertManager::GetCardNumber("Doctor"), 0);
  EXPECT_TRUE(Shown(Cell("Doctor")->redPoint));
  EXPECT_FALSE(Shown(&Cell("Doctor")->lockImg->node()));
  EXPECT_TRUE(std::filesystem::exists(ExpertManager::GetSavepath("English") / "Doctor")) << "its card file is saved";
  EXPECT_TRUE(Shown(&Cell("Ranger")->lockImg->node())) << "no card, still locked";
  EXPECT_FALSE(Shown(Cell("Ranger")->redPoint));
  TapAt(Cell("Ranger")->node());
  EXPECT_FALSE(IsOpen(game::PanelId::expertCard)) << "a locked cell does not open";
}

// One upgrade attempt and its outcome. Both flags are false when cards are short: the upgrade is
// then refused without a trip to the shop, which is offered only for missing coins.
struct UpgradeCase {
  const char* name;
  int level;
  int cards;
  int coins;
  const char* parts;  // the card bar's label
  bool upgrades;
  bool toShop;
};

/// gtest names the failing case by its name instead of a byte dump.
void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.name; }

class CardUpgrade : public ExpertScreensTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(CardUpgrade, TakesCardsAndCoinsOrRefuses) {
  const UpgradeCase& c = GetParam();
  // Animal starts at the expert's level and HumanBody at 0, so the skill levels add up to the
  // expert's level. The maximum of 9 leaves room for a raise even at level 7, which keeps the
  // expert from counting as full.
  test_support::SeedExperts({{"Doctor", c.level, 1, {{"Animal", c.level, 9}, {"HumanBody", 0, 9}}}});
  ExpertManager::SetCardNumber("Doctor", c.cards);
  GameCommon::SetCoin(c.coins);
  Open("Expert");
  ExpertCard& card = OpenCard("Doctor");
  ASSERT_TRUE(IsOpen(game::PanelId::expertCard));
  EXPECT_EQ(card.partText->text, c.parts);
  // The price grows with the current level, before the upgrade: level 2 costs 50, level 3 costs 70
  // and level 7 costs 150.
  const int price = 20 * c.level + 10;
  EXPECT_EQ(card.needcoinText->text, std::to_string(price));
  card.Upgrade();
  Seconds(0.4);
  EXPECT_EQ(Live("Doctor").level, c.upgrades ? c.level + 1 : c.level);
  EXPECT_EQ(GameCommon::totalCoin(), c.upgrades ? c.coins - price : c.coins);
  // The card cost equals the level but stops at 3, so level 2 takes two cards and level 7 takes
  // three.
  EXPECT_EQ(ExpertManager::GetCardNumber("Doctor"), c.upgrades ? c.cards - std::min(c.level, 3) : c.cards);
  // The shop may open as the active panel or as a sub panel over the card, so either one counts.
  EXPECT_EQ(IsOpen(game::PanelId::shopPanel) || game::PanelManager::single->subPanel.Get(), c.toShop);
  if (c.toShop) {
    EXPECT_EQ(ShownShopPage(), "coins");
  }
  if (c.upgrades) {
    // The sum is compared rather than one skill, so the test holds whichever of the two skills
    // gets the raise.
    int stars = 0;
    for (const game::Skill& skill : Live("Doctor").skills) stars += skill.level;
    EXPECT_EQ(stars, c.level + 1) << "one skill raise for a mid expert";
    EXPECT_EQ(Cell("Doctor")->levelText->text, "Level " + std::to_string(c.level + 1)) << "the grid follows";
  }
}

// Coins of 50 and 150 match the price exactly and 49 is one short, which pins the comparison at
// its edge. The level 3 case has coins to spare, so only its missing third card can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardUpgrade,
    ::testing::Values(UpgradeCase{"LevelTwoWithTwoCards", 2, 2, 50, "2/2", true, false},
                      UpgradeCase{"LevelThreeWithTwoOfThreeCards", 3, 2, 500, "2/3", false, false},
                      UpgradeCase{"NotEnoughCoins", 2, 2, 49, "2/2", false, true},
                      UpgradeCase{"LevelSevenNeedsThreeCards", 7, 3, 150, "3/3", true, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ExpertScreensTest, AFullExpertTurnsItsCardsIntoCoins) {
  // The only skill stands at its maximum of 5, which makes the expert full: no upgrade button, and
  // a card bar that asks for 0 cards.
  test_support::SeedExperts({{"Doctor", 6, 1, {{"Animal", 5, 5}}}});
  ExpertManager::SetCardNumber("Doctor", 4);
  GameCommon::SetCoin(10);
  Open("Expert");
  ExpertCard& card = OpenCard("Doctor");
  EXPECT_FALSE(Shown(card.upgradebtn));
  ASSERT_TRUE(Shown(card.convert));
  EXPECT_EQ(card.convertText->text, "Convert 4 cards\n30 coins each");
  EXPECT_EQ(card.partText->text, "4/0");
  // No frame runs between this call and the checks, so the coins must be stored at once: 10 + 4 ×
  // 30 = 130.
  card.convertToCoin();
  EXPECT_EQ(GameCommon::totalCoin(), 130) << "stored before the coins fly";
  EXPECT_EQ(ExpertManager::GetCardNumber("Doctor"), 0);
  EXPECT_EQ(card.partText->text, "0/0");
  EXPECT_TRUE(Shown(card.convert)) << "the convert button stays";
  card.convertToCoin();
  EXPECT_EQ(GameCommon::totalCoin(), 130) << "nothing to convert";
}

TEST_F(ExpertScreensTest, TheStartScreensArrowShowsWhileAnExpertCanBeUpgraded) {
  for (const auto& [cards, arrow] : {std::pair{0, false}, std::pair{1, true}}) {
    SCOPED_TRACE(cards);
    // Seeding again in each round puts Doctor back to level 1, where an upgrade needs one card.
    // The card count is then the only difference between the rounds.
    test_support::SeedExperts({{"Doctor", 1, 1, {{"Animal", 1, 5}}}});
    ExpertManager::SetCardNumber("Doctor", cards);
    Open("Start");
    ASSERT_NE(game::ExpertBtn::single, nullptr);
    EXPECT_EQ(game::ExpertBtn::single->arrow->node().activeSelf(), arrow);
  }
}

}  // namespace
