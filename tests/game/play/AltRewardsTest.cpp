// The alternate level's boosters, its success panel with the ten-level box, and the next-level
// button, on the real alternate level screen with a stand-in roll added.
#include <functional>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdService.h"
#include "game/content/QuestData.h"
#include "game/play/alternate/NRightBtn.h"
#include "game/play/alternate/NdeleteBtn.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/alternate/NewPassBox.h"
#include "game/play/alternate/NewSuccessPanel.h"
#include "game/play/alternate/NresetBtn.h"
#include "game/play/classic/NextBtn.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/profile/RecordData.h"
#include "game/scenes/LevelScenes.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/shell/PanelTestScene.h"

using game::GameCommon;
using game::NewGameControl;
using game::NewSuccessPanel;

namespace {

// Runs the alternate level's boosters and success panel against a real level screen and checks
// items, coins, fame and texts after each step. A table describes the three boosters, so the
// shared payment rules are tested with one loop, while effects special to a booster have their own
// tests. The panel tests call Init, SetPassReward and Open themselves, as far as they need them,
// and set the bonus count by hand to choose the box's step. Coins, items and bonus are static
// state, so a test sets them before the code that reads them.
struct Booster {
  const char* name;
  std::function<int()> items;
  std::function<void(int)> setItems;
  // Looks up the button when pressed, not when the table is built: the table exists before any
  // scene, and a newly loaded level has new buttons.
  std::function<void()> press;
  // The stock a fresh store reports on its first read.
  int startItems;
  // Coins taken for a use when no items are left.
  int price;
};

const Booster kBoosters[] = {
    {"reveal", game::NRightBtn::itemNums, game::NRightBtn::SetItemCount, [] { game::NRightBtn::single->OnClick(); }, 3,
     35},
    {"remove two", game::NdeleteBtn::itemNums, game::NdeleteBtn::SetItemCount,
     [] { game::NdeleteBtn::single->OnClick(); }, 5, 15},
    {"change", game::NresetBtn::itemNums, game::NresetBtn::SetItemCount, [] { game::NresetBtn::single->OnClick(); }, 3,
     25},
};

class AltRewardsTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GiveList("English", 300);
    // The alternate screen holds no roll; the classic next-level button opens one.
    engine::SceneManager::Register("AltLevel", [](engine::Scene& scene) {
      game::BuildNewGameScene(scene, 1);
      panel_test::AddStandInDialog(*scene.root().Find("Canvas"), game::PanelId::rollingPanel);
    });
  }

  // Waits until the options are in, so that they can be counted at once. The reference belongs to
  // the scene just opened; after another call the new one must be used.
  NewGameControl& StartLevel() {
    Open("AltLevel");
    Seconds(kOptionsIn);
    return *NewGameControl::single;
  }
  /// A new question at the same position, as after a right answer.
  static void NextQuestion(NewGameControl& game) {
    game.wasChanged = false;
    game.ReadQuestion();
    Seconds(kOptionsIn);
  }
  // Judges an option by its scale, since removed options stay in OptionsList.
  static int VisibleOptions(const NewGameControl& game) {
    int n = 0;
    for (const game::Option* option : game.OptionsList) n += Scale(option) > 0.5f ? 1 : 0;
    return n;
  }
  static std::string BoxText() { return NewSuccessPanel::single->passBox().progressText->text; }
};

TEST_F(AltRewardsTest, FreeItemsGoFirstThenTheBoosterCostsItsPrice) {
  for (const Booster& b : kBoosters) {
    SCOPED_TRACE(b.name);
    // Clears what the previous booster left behind, and comes before the coins are set so that it
    // cannot wipe them.
    FreshStore();
    GameCommon::SetCoin(100);
    NewGameControl& game = StartLevel();
    EXPECT_EQ(b.items(), b.startItems) << "the starting stock on the first read";
    // One item is enough to see both kinds of payment: the first press takes the item, the second
    // takes coins.
    b.setItems(1);
    b.press();
    EXPECT_EQ(b.items(), 0);
    EXPECT_EQ(GameCommon::totalCoin(), 100) << "an item pays for the use";
    // A booster may be refused a second time on the same question, so the paid press needs a new
    // one.
    NextQuestion(game);
    b.press();
    EXPECT_EQ(b.items(), 0);
    // From 100 coins this leaves 65 after reveal, 85 after remove two and 75 after change.
    EXPECT_EQ(GameCommon::totalCoin(), 100 - b.price);
  }
}

TEST_F(AltRewardsTest, ANewPlayersSixthRemoveTwoIsTheFirstToCostCoins) {
  GameCommon::SetCoin(100);
  NewGameControl& game = StartLevel();
  for (int use = 1; use <= 6; ++use) {
    game::NdeleteBtn::single->OnClick();
    // The starting stock of 5 covers the first five uses; the sixth costs 15 coins and leaves 85.
    EXPECT_EQ(GameCommon::totalCoin(), use <= 5 ? 100 : 85) << "use " << use;
    NextQuestion(game);
  }
}

TEST_F(AltRewardsTest, ShortOfCoinsWithoutItemsOpensTheShopAndSpendsNothing) {
  for (const Booster& b : kBoosters) {
    SCOPED_TRACE(b.name);
    FreshStore();
    // One coin short is the nearest sum that must be refused: 34, 14 and 24 for the three
    // boosters.
    GameCommon::SetCoin(b.price - 1);
    // Set before the level loads, which also shows that an empty stock is not filled up with the
    // starting items.
    b.setItems(0);
    NewGameControl& game = StartLevel();
    const std::string question = game.questID;
    b.press();
    EXPECT_TRUE(IsOpen(game::PanelId::shopPanel));
    EXPECT_EQ(GameCommon::totalCoin(), b.price - 1);
    // A refused press must leave the question playable: same question, no answer given, all four
    // options in place.
    EXPECT_EQ(game.questID, question);
    EXPECT_FALSE(game.isAnswered);
    EXPECT_EQ(VisibleOptions(game), 4);
  }
}

TEST_F(AltRewardsTest, RemoveTwoLeavesTheRightOptionAndOneWrongOneAndGreysItsButton) {
  NewGameControl& game = StartLevel();
  game::NdeleteBtn::single->OnClick();
  // One frame lets the removal and the grey look take effect before they are read.
  Frames(1);
  EXPECT_EQ(VisibleOptions(game), 2);
  EXPECT_GT(Scale(OptionFor(game, true)), 0.5f);
  EXPECT_TRUE(game::NdeleteBtn::single->node().Find("Grey")->activeSelf());
  // The stock tells whether this press counted: 5 less one use is 4, and a second use would leave
  // 3.
  game::NdeleteBtn::single->OnClick();
  EXPECT_EQ(game::NdeleteBtn::itemNums(), 4) << "a second press on the same question is ignored";
  NextQuestion(game);
  Frames(1);
  EXPECT_FALSE(game::NdeleteBtn::single->node().Find("Grey")->activeSelf()) << "a new question restores the look";
}

TEST_F(AltRewardsTest, ChangeQuestionReadsTheNextQuestionOncePerPosition) {
  NewGameControl& game = StartLevel();
  EXPECT_EQ(game.questID, "c0");
  game::NresetBtn::single->OnClick();
  Seconds(kOptionsIn);
  EXPECT_EQ(game.questID, "c1");
  // Changing replaces the question without moving on, so the level still has three to answer.
  EXPECT_EQ(Progress(game), "1 / 3");
  game::NresetBtn::single->OnClick();
  EXPECT_EQ(game.questID, "c1") << "has used";
  // The refused second press must cost nothing: the stock goes from 3 to 2 once and the record
  // counts one use.
  EXPECT_EQ(game::NresetBtn::itemNums(), 2);
  EXPECT_EQ(game::RecordData::USE_PASS(), 1);
}

TEST_F(AltRewardsTest, ARevealedAnswerCountsAsARightAnswer) {
  NewGameControl& game = StartLevel();
  // Lets the clock run before the reveal, so the credited seconds are not simply the full time.
  Seconds(2.0);
  game::NRightBtn::single->OnClick();
  EXPECT_TRUE(game.isWin);
  EXPECT_TRUE(game.chooseRight);
  // The count moves on at once, while the next question and its progress text follow after the
  // pause.
  EXPECT_EQ(game.answer_count, 2);
  EXPECT_TRUE(game::QuestData::GetResult("c0"));
  EXPECT_EQ(game::RecordData::QUESTION_CORRECTED(), 1);
  EXPECT_EQ(game::RecordData::USE_HELP(), 1);
  EXPECT_EQ(game::NRightBtn::itemNums(), 2);
  Seconds(1.2);
  // A range is checked because the exact second depends on where the tick falls.
  EXPECT_GE(game.restTime, 25) << "the clock's seconds are credited at its next tick";
  EXPECT_LE(game.restTime, 28);
  Seconds(1.5);
  EXPECT_EQ(game.questID, "c1");
  EXPECT_EQ(Progress(game), "2 / 3");
}

TEST_F(AltRewardsTest, TheLevelPaysHalfTheSecondsLeftAsFame) {
  StartLevel();
  NewSuccessPanel& panel = *NewSuccessPanel::single;
  panel.Init();
  panel.SetPassReward(45);
  // Half of 45 is rounded down to 22 and reaches the fame counter without a tap or a multiplier,
  // unlike in the classic panel.
  Seconds(1.0);
  EXPECT_EQ(panel.rewardFame, 22);
  EXPECT_EQ(GameCommon::fame(), 22);
  EXPECT_EQ(panel.fameText->text, "+22");
}

TEST_F(AltRewardsTest, APlayerLevelPastTheLastIconShowsTheLastIcon) {
  StartLevel();
  NewSuccessPanel& panel = *NewSuccessPanel::single;
  // Past the end of the icon list the last icon is used; within it the player level is the index
  // itself, so level 2 takes levelicon[2].
  game::PlayerLevelManager::SetPlayerLevel(12);
  panel.SetFameIcon();
  EXPECT_EQ(panel.fameimg->sprite, panel.levelicon.back());
  game::PlayerLevelManager::SetPlayerLevel(2);
  panel.SetFameIcon();
  EXPECT_EQ(panel.fameimg->sprite, panel.levelicon[2]);
}

TEST_F(AltRewardsTest, TheTenthPassOpensTheBoxPaysThirtyCoinsAndEmptiesIt) {
  GameCommon::SetCoin(0);
  // The last digit of the bonus is the box's step before the pass: 19 shows as 9 / 10.
  GameCommon::SetBonus(19);
  StartLevel();
  NewSuccessPanel& panel = *NewSuccessPanel::single;
  panel.Init();
  EXPECT_EQ(BoxText(), "9 / 10");
  GameCommon::SetBonus(20);  // the controller raises it between Init and Open
  // No seconds left means no fame, which leaves the box's coins as the reward to look at.
  panel.SetPassReward(0);
  panel.Open();
  EXPECT_TRUE(panel.isShowing());
  EXPECT_FALSE(panel.ContinueBtn->node().activeSelf()) << "the buttons wait for the box";
  // The three waits follow the box in turn: full at 0.6 s, 30 coins paid by 2.1 s, emptied with
  // the buttons shown by 3.6 s.
  Seconds(0.6);
  EXPECT_EQ(BoxText(), "10 / 10");
  EXPECT_EQ(GameCommon::totalCoin(), 0);
  Seconds(1.5);
  EXPECT_EQ(GameCommon::totalCoin(), 30);
  Seconds(1.5);
  EXPECT_EQ(BoxText(), "0 / 10");
  EXPECT_EQ(panel.passBox().progressImg->fillAmount, 0.0f);
  EXPECT_TRUE(panel.ContinueBtn->node().activeSelf());
  EXPECT_FALSE(panel.ADButton->node().activeSelf()) << "no video on this machine";
}

TEST_F(AltRewardsTest, AnOrdinaryPassFillsOneStepAndShowsTheButtons) {
  GameCommon::SetCoin(0);
  GameCommon::SetBonus(3);
  StartLevel();
  NewSuccessPanel& panel = *NewSuccessPanel::single;
  panel.Init();
  EXPECT_EQ(BoxText(), "3 / 10");
  GameCommon::SetBonus(4);
  panel.Open();
  Seconds(0.6);
  EXPECT_EQ(BoxText(), "4 / 10");
  // Text and picture must agree: step 4 of 10 is a fill of 0.4.
  EXPECT_FLOAT_EQ(panel.passBox().progressImg->fillAmount, 0.4f);
  EXPECT_TRUE(panel.ContinueBtn->node().activeSelf());
  // Coins belong to the full box, so an ordinary step pays none.
  EXPECT_EQ(GameCommon::totalCoin(), 0);
}

TEST_F(AltRewardsTest, WithAVideoTheCoinOfferAsksForItOnceAndGreysOut) {
  const auto ads = InstallRecordingAds();
  ads->videoLoaded = true;
  StartLevel();
  NewSuccessPanel& panel = *NewSuccessPanel::single;
  panel.Init();
  panel.WatchAds_WithCoin20();
  panel.WatchAds_WithCoin20();
  EXPECT_EQ(ads->rewardedVideos, std::vector<int>{NewSuccessPanel::kVideoRewardType}) << "asked once";
  EXPECT_TRUE(panel.haswatchCoin);
  EXPECT_TRUE(panel.ADButtonColor->mask->node().activeSelf()) << "grey once taken";
  // The ad service is global, so the recording one is removed before another test can meet it.
  game::AdService::Install(nullptr);
}

TEST_F(AltRewardsTest, TheNextLevelButtonClosesThePanelAndStartsTheLevel) {
  NewGameControl& game = StartLevel();
  NewSuccessPanel& panel = *NewSuccessPanel::single;
  // A count other than 1, so that the restart of the level is visible in it.
  game.answer_count = 4;
  panel.Open();
  Seconds(0.6);
  panel.ContinueBtn->SetLevelText();
  EXPECT_EQ(panel.ContinueBtn->levelText->text, "LEVEL 1");
  panel.ContinueBtn->NewNext();
  EXPECT_FALSE(panel.isShowing());
  EXPECT_EQ(game.answer_count, 1);
}

TEST_F(AltRewardsTest, TheClassicNextLevelNeedsTwentyCoins) {
  StartLevel();
  int closed = 0;
  game::NextBtn& next = *NewSuccessPanel::single->ContinueBtn;
  // Replaces the closing of the panel with a counter, so a refused and an accepted press can be
  // told apart.
  next.closePanel = [&closed] { ++closed; };
  GameCommon::SetCoin(19);
  next.Next();
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(GameCommon::totalCoin(), 19);
  // Too few coins leave the screen as it is; no shop opens here, unlike with the boosters.
  EXPECT_EQ(ActivePanel(), nullptr);
  // The exact price is accepted and leaves 0 coins.
  GameCommon::SetCoin(20);
  next.Next();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(GameCommon::totalCoin(), 0);
  EXPECT_TRUE(IsOpen(game::PanelId::rollingPanel));
}

}  // namespace
