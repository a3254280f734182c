// The category grid's pages and cells, the unlock rule and the unlock panel's coin price, and who
// gets the category button, on the real dialogs in a bare scene.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryBtn.h"
#include "game/categories/CategoryEnterItem.h"
#include "game/categories/CategoryEntersPanel.h"
#include "game/categories/CategoryUnlock.h"
#include "game/categories/CategoryUnlockPanel.h"
#include "game/content/GameData.h"
#include "game/experiments/CategoryTest.h"
#include "game/play/alternate/CategoryPlayCtrl.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "support/ShopPages.h"
#include "tests/game/shell/PanelTestScene.h"

using game::MPlayerPrefs;
using game::PanelId;

namespace {

/// `count` categories "C0".."C{count-1}", C{i} opening at level i + 1, each with a bank of 10.
void UseCategories(int count) {
  std::vector<std::string> names;
  game::GameData::CategoryLevels levels;
  game::GameData::CategoryBanks banks;
  for (int i = 0; i < count; ++i) {
    const std::string name = "C" + std::to_string(i);
    names.push_back(name);
    // C0 opens at level 1, C4 at level 5 and C11 at level 12; the tests below count on this.
    levels[name] = i + 1;
    // Just the bank's length matters to these tests: a stored index of 5 out of 10 fills the
    // progress bar to 0.5.
    banks[name] = game::QuestionList(10);
  }
  // Whole maps are replaced, so a second call leaves nothing of the first: a test that asks for 12
  // after SetUp's 20 has exactly 12. English is the one language filled.
  game::GameData::Language_categoryList = {{"English", names}};
  game::GameData::Language_CategoryLevel = {{"English", levels}};
  game::GameData::language_CategoryDic = {{"English", banks}};
}

// Fixture for the grid tests. The categories, coins and level a test wants are set before
// LoadGrid, or are followed by InitPanel, which fills the cells again.
class CategoryEntrance : public panel_test::PanelSceneTest {
 protected:
  void SetUp() override {
    PanelSceneTest::SetUp();
    MPlayerPrefs::SetLanguage("English");
    UseCategories(20);
  }
  void LoadGrid() {
    // The three dialogs a tap can lead through: the grid, the unlock panel behind a locked cell,
    // and the shop when the coins do not suffice.
    Load("NewStart", {}, panel_test::Level::None, [](engine::Node& canvas, int themeId) {
      game::AddCategoryEntersPanel(canvas, themeId);
      game::AddCategoryUnlockPanel(canvas, themeId);
      game::AddShoppingPanel(canvas, themeId);
    });
    grid = game::CategoryEntersPanel::single;
    ASSERT_NE(grid, nullptr);
  }
  // One entry per cell in grid order, so a comparison also checks that a partly filled page fills
  // from the front.
  std::vector<bool> ShownCells() const {
    std::vector<bool> shown;
    for (auto* item : grid->categoryEnterItems) shown.push_back(item->obj->activeSelf());
    return shown;
  }
  // The index is the place on the current page, not the category's number: with page 1 shown,
  // Cell(2) is category 9 + 2 = 11.
  game::CategoryEnterItem& Cell(int i) const { return *grid->categoryEnterItems[static_cast<size_t>(i)]; }
  /// Opens the grid and taps the cell of category `i` on the first page.
  void TapCell(int i) {
    grid->Open();
    // Gives the grid time to open before the tap, and the run after the tap does the same for the
    // panel it opens.
    Run(0.4f);
    Tap(Cell(i).node());
    Run(0.4f);
  }

  game::CategoryEntersPanel* grid = nullptr;
};

TEST_F(CategoryEntrance, TwentyCategoriesMakeThreePagesAndPagesAreClamped) {
  LoadGrid();
  // maxpage is the index of the last page, not the number of pages: 20 categories at 9 a page fill
  // pages 0, 1 and 2.
  EXPECT_EQ(grid->maxpage, 2);
  // An arrow at scale 0.7 has no page on its side; at 1.0 it has one.
  EXPECT_EQ(grid->leftBtn->rect().localScale.x, 0.7f) << "no page before the first";
  EXPECT_EQ(grid->rightBtn->rect().localScale.x, 1.0f);
  EXPECT_EQ(ShownCells(), std::vector<bool>(9, true));

  grid->SetPage(2);
  // Page 2 starts at category 2 * 9 = 18, which leaves C18 and C19 for the first two cells and
  // hides the other seven.
  EXPECT_EQ(ShownCells(), (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
  EXPECT_EQ(Cell(0).category, "C18");
  EXPECT_EQ(Cell(1).category, "C19");
  EXPECT_EQ(grid->rightBtn->rect().localScale.x, 0.7f);
  EXPECT_EQ(grid->leftBtn->rect().localScale.x, 1.0f);

  for (auto [asked, clamped] : {std::pair{3, 2}, std::pair{99, 2}, std::pair{-1, 0}, std::pair{1, 1}}) {
    grid->SetPage(asked);
    EXPECT_EQ(grid->page, clamped) << "asked " << asked;
  }
  grid->SetPage(2);
  // Without the clamp page 3 would start at category 27, past the 20 that exist.
  grid->OnRightPage();
  EXPECT_EQ(grid->page, 2);
  EXPECT_EQ(Cell(0).category, "C18") << "the last page stays filled";
}

TEST_F(CategoryEntrance, ALockedCategoryShowsItsLevelUntilReachedOrUnlocked) {
  UseCategories(12);  // C11 opens at level 12
  LoadGrid();
  // Page 1 starts at category 9, so its third cell holds C11.
  grid->SetPage(1);
  game::CategoryEnterItem& c11 = Cell(2);
  ASSERT_EQ(c11.category, "C11");
  EXPECT_FALSE(c11.isunlock);
  EXPECT_TRUE(c11.UnlockObj->activeSelf());
  EXPECT_FALSE(c11.Slider->activeSelf());
  EXPECT_EQ(c11.unlockLevelText->text, "LEVEL 12");
  EXPECT_TRUE(MPlayerPrefs::HasKey("ForceUnlock_C11")) << "the unlock flag is stored when first read";

  // Levels 11 and 12 are the two sides of the limit: reaching the level is enough, it need not be
  // passed. InitPanel refills the same cells on the same page, so c11 still refers to the right
  // one.
  game::GameCommon::SetLevel(11);
  grid->InitPanel();
  EXPECT_FALSE(c11.isunlock);
  game::GameCommon::SetLevel(12);
  grid->InitPanel();
  EXPECT_TRUE(c11.isunlock);
  EXPECT_FALSE(c11.UnlockObj->activeSelf());
  EXPECT_TRUE(c11.Slider->activeSelf());

  // The level goes back to 1 so that just the early unlock can open the category.
  game::GameCommon::SetLevel(1);
  game::CategoryUnlock::UnlockCategory("C11");
  grid->InitPanel();
  EXPECT_TRUE(c11.isunlock) << "an early unlock does not wait for the level";
  EXPECT_EQ(MPlayerPrefs::GetInt("ForceUnlock_C11"), 1);
}

TEST_F(CategoryEntrance, ProgressAndCompletionFollowTheStoredIndex) {
  LoadGrid();
  // The bar shows index / 10 and stops at full, so 11 still gives 1.0. Completion needs an index
  // beyond the bank's length: at 10 the bar is full but the category is not completed.
  for (auto [index, fill, completed] : {std::tuple{0, 0.0f, false}, std::tuple{5, 0.5f, false},
                                        std::tuple{10, 1.0f, false}, std::tuple{11, 1.0f, true}}) {
    // Straight into the store: the setter never goes past the bank, an older version's store may.
    MPlayerPrefs::SetInt("C0_Index", index);
    grid->InitPanel();
    EXPECT_FLOAT_EQ(Cell(0).sliderImg->fillAmount, fill) << "index " << index;
    EXPECT_EQ(Cell(0).completed, completed) << "index " << index;
    EXPECT_EQ(Cell(0).completeObj->activeSelf(), completed) << "index " << index;
  }
  // A completed cell ignores taps: no category level is chosen and no panel opens.
  game::CategoryPlayCtrl::isCategoryMode = false;
  // The loop's last pass left the index at 11, so C0 is completed when it is tapped.
  TapCell(0);
  EXPECT_FALSE(game::CategoryPlayCtrl::isCategoryMode);
  EXPECT_EQ(Sub(), nullptr);
}

// A purse and what the price of 50 does to it. shopPage is empty where the shop must not open on
// its coin page.
struct CoinCase {
  const char* name;
  int coins;
  bool unlocks;
  int coinsAfter;
  const char* shopPage;
};

// Makes a failed case print its name instead of its raw bytes.
void PrintTo(const CoinCase& c, std::ostream* os) { *os << c.name; }

class CoinUnlock : public CategoryEntrance, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinUnlock, FiftyCoinsUnlockAndFewerOpenTheShop) {
  const CoinCase& c = GetParam();
  // The purse is filled before the dialogs are built and the unlock is asked for.
  game::GameCommon::SetCoin(c.coins);
  LoadGrid();
  TapCell(4);  // C4 opens at level 5
  // A locked cell does not start a level; its tap opens the unlock panel for that category.
  ASSERT_EQ(Sub(), &P(PanelId::categoryunlockPanel));
  EXPECT_EQ(game::CategoryUnlockPanel::single->category_target, "C4");

  // The button's handler is called directly, then a second passes for the panels to close, open
  // and refill.
  game::CategoryUnlockPanel::single->OnCickCoin();
  Run(1.0f);
  // 120 coins leave 70 and 50 leave 0; with 49 nothing is taken.
  EXPECT_EQ(game::GameCommon::totalCoin(), c.coinsAfter);
  EXPECT_EQ(game::CategoryUnlock::isUnlock("C4"), c.unlocks);
  EXPECT_EQ(Cell(4).isunlock, c.unlocks) << "the grid is refilled after an unlock";
  EXPECT_FALSE(Shown(PanelId::categoryunlockPanel));
  // Two truth values are compared: for "coins" the shop must be open on that page, and for an
  // empty name it must not be. The page alone does not tell whether the shop is shown, so both are
  // asked.
  EXPECT_EQ(ShownShopPage() == "coins" && Shown(PanelId::shopPanel), std::string(c.shopPage) == "coins");
}

// 50 and 49 lie on either side of the price, and 120 shows that just the price is taken.
INSTANTIATE_TEST_SUITE_P(Purses, CoinUnlock,
                         ::testing::Values(CoinCase{"Exactly50", 50, true, 0, ""},
                                           CoinCase{"Plenty", 120, true, 70, ""},
                                           CoinCase{"Only49", 49, false, 49, "coins"}),
                         [](const auto& param) { return std::string(param.param.name); });

// --- Category button ------------------------------------------------------------------------------

struct ButtonCase {
  const char* name;
  const char* language;
  int group;  // -1: not in the category experiment
  int levelsEntered;
  const char* installVersion;
  int level;
  bool shown;
  // Looked at only where shown is true.
  bool locked;
};

void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class CategoryButton : public panel_test::PanelSceneTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(CategoryButton, ShowsOnlyForGroupCategoryInAQuestionLanguage) {
  const ButtonCase& c = GetParam();
  // Categories are filled for English alone, yet the German row expects the button, so a language
  // without a loaded list must still show it.
  UseCategories(3);
  MPlayerPrefs::SetLanguage(c.language);
  // A negative group leaves the key unstored, which is a different case from the stored group 0.
  if (c.group >= 0) MPlayerPrefs::SetInt(game::CategoryTest::kKey, c.group);
  MPlayerPrefs::SetInt("GAME_LEVELENTER", c.levelsEntered);
  MPlayerPrefs::SetString(game::GameCommon::kStartVersion, c.installVersion);
  game::GameCommon::SetLevel(c.level);
  Load("NewStart", {}, panel_test::Level::None, [](engine::Node& canvas, int themeId) {
    game::AddCategoryBtn(canvas, {0.0f, 0.0f}, themeId);
  });
  // A hidden button is still in the scene, merely inactive, so it must be found in the rows that
  // expect no button too.
  engine::Node* button = engine::SceneManager::FindNode("Canvas/CategoryBtn");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->activeSelf(), c.shown);
  if (c.shown) {
    EXPECT_EQ(button->Find("Lock")->activeSelf(), c.locked);
  }
}

// The rows that hide the button each change one thing from the first row: the group, the levels
// entered or the language. The last three test the lock: an install of 3.3 is locked at level 4
// and free at level 5, while 3.2 has no lock even at level 1.
INSTANTIATE_TEST_SUITE_P(
    Players, CategoryButton,
    ::testing::Values(ButtonCase{"GroupCategory", "English", 1, 1, "3.0", 1, true, false},
                      ButtonCase{"GroupCategoryInGerman", "German", 1, 1, "3.0", 1, true, false},
                      ButtonCase{"GroupDefault", "English", 0, 1, "3.0", 1, false, false},
                      ButtonCase{"OutsideTheExperiment", "English", -1, 1, "3.0", 1, false, false},
                      ButtonCase{"NeverEnteredALevel", "English", 1, 0, "3.0", 1, false, false},
                      ButtonCase{"ArabicHasNoCategories", "Arabic", 1, 1, "3.0", 1, false, false},
                      ButtonCase{"NewerInstallBelowLevel5", "English", 1, 1, "3.3", 4, true, true},
                      ButtonCase{"NewerInstallAtLevel5", "English", 1, 1, "3.3", 5, true, false},
                      ButtonCase{"Version32HasNoLock", "English", 1, 1, "3.2", 1, true, false}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
