// A category's played questions on the profile: rows per page by screen shape, the pages the read
// questions take, what each row shows, the current page's mark, the header's and groups' way in and
// out, and the profile's category tags.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/PageControl.h"
#include "game/categories/PagePref.h"
#include "game/content/ContentLines.h"
#include "game/content/GameData.h"
#include "game/profile/CategoryTag.h"
#include "game/profile/NQuestPanel.h"
#include "game/profile/QuestItem.h"
#include "game/profile/TagParent.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/game/shell/PanelTestScene.h"

using game::MPlayerPrefs;
using game::PageControl;

namespace {

// A screen size and the number of question rows that one page should hold on it.
struct ShapeCase {
  float width;
  float height;
  int rows;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

// Needs no scene: the row count follows from the two numbers alone.
class RowsPerPage : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(RowsPerPage, FollowTheScreensHeightBeyond16By9) {
  // 1080x1920 and 720x1280 are both 16:9 and give 6 rows, so the shape counts and not the pixels.
  // The taller 1080x2400 gives 7, while the squatter 1536x2048 stays at 6.
  EXPECT_EQ(PageControl::RowsPerPage(GetParam().width, GetParam().height), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Screens, RowsPerPage,
                         ::testing::Values(ShapeCase{1080, 1920, 6}, ShapeCase{720, 1280, 6}, ShapeCase{1080, 2400, 7},
                                           ShapeCase{1080, 2340, 7}, ShapeCase{1536, 2048, 6}));

TEST(PageCount, ReadQuestionsAndTheNextOneFillThePages) {
  // The next question takes a row as well, so the count is index / 6 rounded down, plus 1. With 5
  // read, 5 + 1 rows just fill one page; with 6 read the seventh row starts a second; 18 read need
  // 19 rows and so 4 pages.
  for (auto [index, pages] : {std::pair{0, 1}, std::pair{5, 1}, std::pair{6, 2}, std::pair{12, 3}, std::pair{13, 3},
                              std::pair{18, 4}}) {
    EXPECT_EQ(PageControl::PageCount(index, 6), pages) << index << " read";
  }
}

/// "Animal" with 20 questions "Q0".."Q19" (category-bank layout), opening at level 1; "Space" at 15.
void UseAnimals() {
  std::string text;
  for (int i = 0; i < 20; ++i) {
    // Question 1 has a picture.
    const std::string picture = i == 1 ? "fr" : "NONE";
    // The columns in order: number, picture, question, right answer, three wrong answers. NONE
    // stands for no picture.
    text += std::to_string(i) + "\t" + picture + "\tQ" + std::to_string(i) + "\tright\twrong1\twrong2\twrong3\n";
  }
  game::GameData::Language_categoryList = {{"English", {"Animal", "Space"}}};
  // Space has a level but no questions, which is enough for a tag that stays locked.
  game::GameData::Language_CategoryLevel = {{"English", {{"Animal", 1}, {"Space", 15}}}};
  game::GameData::language_CategoryDic = {{"English", {{"Animal", game::ContentLines::ParseRecords(text)}}}};
}

// The profile's card with the category tags, the page view and the question review, as they work
// together: a tag opens the pages, and a row of a page opens the review.
class PageView : public panel_test::PanelSceneTest {
 protected:
  void SetUp() override {
    PanelSceneTest::SetUp();
    MPlayerPrefs::SetLanguage("English");
    UseAnimals();
    Load("Profile", {}, panel_test::Level::None, [](engine::Node& canvas, int themeId) {
      engine::Node& card = canvas.AddChild("Card");
      // The page view is handed this group and fades it out while its pages show, so the card has
      // to exist first.
      auto& list = card.AddComponent<engine::CanvasGroup>();
      game::AddTagParent(card, {0.0f, 0.0f}, {920.0f, 560.0f}, themeId);
      game::AddPageControl(canvas, list, themeId);
      game::AddNQuestPanel(canvas, themeId);
    });
    pages = PageControl::single;
    ASSERT_NE(pages, nullptr);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> shown;
    for (game::QuestItem* row : pages->questList) {
      // A hidden row gives "-", so each entry keeps its row's position.
      shown.push_back(row->node().activeSelf() ? row->questText->text : "-");
    }
    return shown;
  }
  int PageButtons() const {
    int n = 0;
    // pageList may hold more buttons than are in use, so the active ones are counted and not the
    // list's size.
    for (game::PagePref* p : pages->pageList) n += p->node().activeSelf() ? 1 : 0;
    return n;
  }

  PageControl* pages = nullptr;
};

TEST_F(PageView, ThirteenPlayedQuestionsMakeThreePagesEndingInTheMaskedNextOne) {
  // 13 read questions and the next one make 14 rows: pages of 6, 6 and 2.
  MPlayerPrefs::SetInt("Animal_Index", 13);
  pages->ShowWithCategory("Animal");
  ASSERT_EQ(pages->numperpage, 6);
  EXPECT_EQ(PageButtons(), 3);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Q0", "Q1", "Q2", "Q3", "Q4", "Q5"}));
  // Pages count from 1 here, so page 3 starts at question (3 - 1) * 6 = 12.
  pages->SetPage(3);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Q12", "XXXXXXXXXXXX", "-", "-", "-", "-"}));
  // The second row is question 13, the next one to play: its text is masked and a lock takes the
  // place of its icon.
  EXPECT_FALSE(pages->questList[1]->iconMark->activeSelf());
  EXPECT_TRUE(pages->questList[1]->lockObj->activeSelf());

  // Turns the page number, which starts at 1, into a list position, which starts at 0.
  const auto scaleOf = [this](int page) { return pages->pageList[static_cast<size_t>(page - 1)]->pageText->node().rect().localScale.x; };
  EXPECT_EQ(scaleOf(3), PageControl::kCurrentPageScale);
  EXPECT_EQ(scaleOf(1), 1.0f);
  EXPECT_EQ(pages->pageList[0]->pageText->color, engine::Color::Black());

  // Fewer played questions later (another language's progress): the surplus page buttons go.
  MPlayerPrefs::SetInt("Animal_Index", 3);
  // Init keeps the category and reads its index again: 3 read questions and the next one fit on a
  // single page.
  pages->Init(1);
  EXPECT_EQ(PageButtons(), 1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Q0", "Q1", "Q2", "XXXXXXXXXXXX", "-", "-"}));
}

TEST_F(PageView, RowsMarkTheLastAnswer) {
  MPlayerPrefs::SetInt("Animal_Index", 3);
  // The key is the category and the question's number, and its value the last answer: 1 is right,
  // 2 is wrong. Question 0 has no key and so counts as not answered.
  MPlayerPrefs::SetInt("Animal-1", 1);
  MPlayerPrefs::SetInt("Animal-2", 2);
  pages->ShowWithCategory("Animal");
  struct Marks {
    bool none, right, wrong;
  };
  // Exactly one of the three marks is on in each row.
  for (auto [row, want] : {std::pair{0, Marks{true, false, false}}, std::pair{1, Marks{false, true, false}},
                           std::pair{2, Marks{false, false, true}}}) {
    const game::QuestItem& item = *pages->questList[static_cast<size_t>(row)];
    EXPECT_EQ(item.noansMark->activeSelf(), want.none) << "row " << row;
    EXPECT_EQ(item.rightMark->activeSelf(), want.right) << "row " << row;
    EXPECT_EQ(item.wrongMark->activeSelf(), want.wrong) << "row " << row;
  }
}

TEST_F(PageView, APlayedRowOpensItsReviewWithItsPictureAndTheMaskedOneNothing) {
  // Rows 0 and 1 are played and row 2 is the masked next question.
  MPlayerPrefs::SetInt("Animal_Index", 2);
  pages->ShowWithCategory("Animal");
  Run(0.5f);
  game::NQuestPanel& review = *game::NQuestPanel::single;
  // Q1 is the one question that UseAnimals gave a picture; Q0 shows that the picture is hidden
  // when there is none.
  for (auto [row, question, picture] : {std::tuple{0, "Q0", false}, std::tuple{1, "Q1", true}}) {
    Tap(pages->questList[static_cast<size_t>(row)]->node());
    Run(0.5f);
    ASSERT_EQ(Active(), &P(game::PanelId::nquestPanel)) << "row " << row;
    EXPECT_EQ(review.QuestionText->text, question);
    EXPECT_EQ(review.Picture->node().activeSelf(), picture) << "row " << row;
    // The review is closed and given time to go, so that it does not cover the row tapped next.
    review.Close();
    Run(0.5f);
  }
  Tap(pages->questList[2]->node());
  Run(0.5f);
  EXPECT_EQ(Active(), nullptr) << "the masked next question has no review";
}

TEST_F(PageView, TheListFadesOutForThePagesAndBackComesBack) {
  MPlayerPrefs::SetInt("Animal_Index", 2);
  // Taken before the pages open, because opening moves the header and closing must bring it back
  // here.
  const engine::Vec2 start = pages->head->rect().anchoredPosition;
  pages->ShowWithCategory("Animal");
  Run(0.5f);
  EXPECT_TRUE(pages->isShowing);
  EXPECT_EQ(pages->catelist->alpha, 0.0f);
  // Checked beside the alpha: being invisible and letting taps through are separate settings, and
  // a faded list must not catch taps meant for the pages.
  EXPECT_FALSE(pages->catelist->blocksRaycasts);
  EXPECT_EQ(pages->pagectrl->alpha, 1.0f);
  EXPECT_TRUE(pages->pagectrl->interactable);
  EXPECT_EQ(pages->head->rect().anchoredPosition, pages->uppos);
  EXPECT_EQ(pages->headName->text, "Animal");

  // Back closes the pages and undoes every step: both groups, the header's place and isShowing.
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(pages->isShowing);
  EXPECT_EQ(pages->pagectrl->alpha, 0.0f);
  EXPECT_FALSE(pages->pagectrl->blocksRaycasts);
  EXPECT_EQ(pages->catelist->alpha, 1.0f);
  EXPECT_TRUE(pages->catelist->interactable);
  EXPECT_EQ(pages->head->rect().anchoredPosition, start);
}

TEST_F(PageView, TagsShowProgressOrTheLevelThatOpensThem) {
  // Lets the tags fill themselves before they are read.
  Run(0.1f);
  game::TagParent* parent = engine::SceneManager::FindNode("Canvas/Card/TagParent")->GetComponent<game::TagParent>();
  ASSERT_GE(parent->tagList.size(), 2u);
  game::CategoryTag& animal = *parent->tagList[0];
  game::CategoryTag& space = *parent->tagList[1];
  EXPECT_EQ(animal.category, "Animal");
  EXPECT_EQ(animal.progressText->text, "0%");
  EXPECT_TRUE(animal.unlockGroup->activeSelf());
  EXPECT_EQ(space.lockText->text, "Unlocks at level 15");
  EXPECT_TRUE(space.lockGroup->activeSelf());
  // A locked tag is drawn at its own alpha as well as showing the level that opens it.
  EXPECT_EQ(space.canvasGroup->alpha, game::CategoryTag::kLockedAlpha);
  EXPECT_FALSE(parent->tagList[2]->node().activeSelf()) << "no third category";

  // The percentage is (index - 1) / 20, never below 0: index 1 gives 0%, 11 gives 10 / 20 = 50%
  // and 20 gives 19 / 20 = 95%.
  for (auto [index, percent] : {std::pair{0, "0%"}, std::pair{1, "0%"}, std::pair{11, "50%"}, std::pair{20, "95%"}}) {
    MPlayerPrefs::SetInt("Animal_Index", index);
    // The tag does not follow the store by itself in this loop; Init makes it read the new index.
    animal.Init("Animal");
    EXPECT_EQ(animal.progressText->text, percent) << "index " << index;
  }
  Tap(animal.node());
  // isShowing is already set at the tap, before any of the fade has run.
  EXPECT_TRUE(pages->isShowing);
  EXPECT_EQ(pages->category, "Animal");
}

}  // namespace
