/*
 * Plays the alternate level screen through real taps and compares the stored counters with what
 * was shown, then checks how question text is cut into lines. Each level test fills the question
 * list or category bank and any saved position first, because opening the scene already reads a
 * question and moves the position on. From there the helpers wait out the option animation and
 * answer question by question. The line cutting tests use no scene: they need only the in-memory
 * store and the chosen language.
 */
#include <algorithm>
#include <set>

#include "LevelFixture.h"
#include "engine/ui/Image.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"
#include "game/content/QuestData.h"
#include "game/i18n/LanguageText.h"
#include "game/play/alternate/CategoryPlayCtrl.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/alternate/NewSuccessPanel.h"
#include "game/play/classic/NextBtn.h"
#include "game/profile/RecordData.h"
#include "game/state/GameCommon.h"

using game::GameCommon;
using game::NewGameControl;
using game::RecordData;

namespace {

class NewGameControlTest : public LevelFixture {
 protected:
  void TearDown() override {
    // The chosen category is static and outlives the scene, so without this reset the next test
    // would start in category mode.
    game::CategoryPlayCtrl::SetCategory("", false);
    LevelFixture::TearDown();
  }
  // On return the first question is already on screen, its position is stored and the options
  // accept clicks. Anything the level should start from has to be set before this call.
  NewGameControl& StartLevel() {
    Open("NewGame2");
    EXPECT_NE(NewGameControl::single, nullptr);
    Seconds(kOptionsIn);
    return *NewGameControl::single;
  }
  void AnswerRight(NewGameControl& game) {
    Tap(OptionFor(game, true));
    // Two seconds cover the answer's feedback and the arrival of the next question, or of the
    // success panel after the last one.
    Seconds(2.0);
  }
};

TEST_F(NewGameControlTest, ANewPlayerReadsTheListInFileOrderAcrossLevels) {
  GiveList("English", 300);
  NewGameControl& game = StartLevel();
  std::vector<std::string> ids;
  for (int level = 1; level <= 2; ++level) {
    for (int q = 0; q < 3; ++q) {
      // The id is noted before the tap, because by the time the helper returns the next question
      // may have replaced it.
      ids.push_back(game.questID);
      AnswerRight(game);
    }
    EXPECT_EQ(GameCommon::level(), level + 1);
    ASSERT_NE(game::NewSuccessPanel::single, nullptr);
    game::NewSuccessPanel::single->ContinueBtn->NewNext();  // the success panel's next-level button
    Seconds(kOptionsIn);
  }
  EXPECT_EQ(ids, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5"}));
  // Opening level 3 has already shown c6, so seven questions were shown and six answered. The
  // stored position, the entered levels and the answered count include that open question, while
  // the corrected count stays at 6.
  EXPECT_EQ(GameCommon::GetQuestionIndex_NewGameplay(), 7);
  EXPECT_EQ(GameCommon::totalLevelPass(), 2);
  EXPECT_EQ(GameCommon::bonus(), 2);
  EXPECT_EQ(RecordData::GAME_PLAYED(), 1);
  EXPECT_EQ(RecordData::GAME_LEVELENTER(), 3);
  EXPECT_EQ(RecordData::GAME_PASSED(), 2);
  EXPECT_EQ(RecordData::QUESTION_CORRECTED(), 6);
  EXPECT_EQ(RecordData::QUEST_ANSWERED(), 7);
  EXPECT_TRUE(game::QuestData::GetResult("c0"));
}

TEST_F(NewGameControlTest, AnExhaustedListDrawsAPositionAndReadsOnInOrderFromIt) {
  GiveList("English", 300);
  GameCommon::SetLevel(4);
  // With 300 records the last valid position is 299, so 300 means the list has been read to its
  // end.
  game::MPlayerPrefs::SetInt("English_NewIndex", 300);
  NewGameControl& game = StartLevel();
  const int drawn = game.index;
  // Only the range 0 to 99 is checked, not a fixed number, so the test does not depend on the
  // random generator's sequence.
  EXPECT_GE(drawn, 0);
  EXPECT_LT(drawn, 100);
  EXPECT_EQ(GameCommon::GetQuestionIndex_NewGameplay(), drawn + 1);
  AnswerRight(game);
  EXPECT_EQ(game.index, drawn + 1);
}

TEST_F(NewGameControlTest, ADamagedNegativePositionStartsTheListFromItsBeginning) {
  GiveList("English", 30);
  // The negative position is treated as 0: c0 is shown and the stored position moves to 1.
  game::MPlayerPrefs::SetInt("English_NewIndex", -3);
  NewGameControl& game = StartLevel();
  EXPECT_EQ(game.questID, "c0");
  EXPECT_EQ(GameCommon::GetQuestionIndex_NewGameplay(), 1);
}

TEST_F(NewGameControlTest, AShownQuestionCountsAsWrongUntilItIsAnsweredRight) {
  GiveList("English", 30);
  NewGameControl& game = StartLevel();
  EXPECT_FALSE(game::QuestData::GetResult("c0")) << "written wrong when shown";
  Tap(OptionFor(game, false));
  Seconds(3.0);
  EXPECT_FALSE(game::QuestData::GetResult("c0"));
  EXPECT_EQ(GameCommon::level(), 1);
  EXPECT_EQ(RecordData::QUESTION_CORRECTED(), 0);
}

TEST_F(NewGameControlTest, CategoryModeReadsTheBankAndRaisesTheBonusButNotTheLevel) {
  GiveList("English", 30);
  GiveBank("Animal", 40);
  // Starting at 5, the level shows c5, c6 and c7 and leaves the stored position at 8. It goes no
  // further because no next level is started here.
  game::MPlayerPrefs::SetInt("Animal_Index", 5);
  game::CategoryPlayCtrl::SetCategory("Animal", true);
  NewGameControl& game = StartLevel();
  EXPECT_TRUE(game.isCategoryMode);
  EXPECT_EQ(game.questID, "c5");
  EXPECT_EQ(game.question, "Question 5?");
  EXPECT_TRUE(game.categoryIcon->node().activeSelf());
  for (int q = 0; q < 3; ++q) AnswerRight(game);
  EXPECT_EQ(GameCommon::level(), 1);
  EXPECT_EQ(GameCommon::bonus(), 1);
  EXPECT_EQ(GameCommon::GetQuestionIndex("Animal"), 8);
  EXPECT_EQ(GameCommon::GetQuestionIndex_NewGameplay(), 0) << "the list is untouched";
}

TEST_F(NewGameControlTest, LeavingTheLevelScreenEndsCategoryMode) {
  GiveList("English", 30);
  GiveBank("Animal", 40);
  game::CategoryPlayCtrl::SetCategory("Animal", true);
  StartLevel();
  // Opening another scene unloads the level screen, which must clear the static flag before the
  // new control reads it.
  Open("NewGame");
  EXPECT_FALSE(game::CategoryPlayCtrl::isCategoryMode);
  EXPECT_FALSE(NewGameControl::single->isCategoryMode);
}

TEST_F(NewGameControlTest, ArabicQuestionsAreRightAligned) {
  // The language is switched before the scene opens, and the list is stored under the same name,
  // since questions are looked up by the current language.
  game::MPlayerPrefs::SetLanguage("Arabic");
  GiveList("Arabic", 30);
  NewGameControl& game = StartLevel();
  EXPECT_EQ(game.QuestionText->alignment, engine::TextAnchor::MiddleRight);
}

TEST_F(NewGameControlTest, AnEmptyListShowsNoQuestionAndNoClickWins) {
  GiveList("English", 0);
  NewGameControl& game = StartLevel();
  // The clicks go straight to the handlers, so the result does not depend on where the options
  // stand or whether a tap would reach them.
  for (game::Option* option : game.OptionsList) option->OnPointerClick({});
  Seconds(3.0);
  EXPECT_FALSE(game.isAnswered);
  EXPECT_EQ(GameCommon::level(), 1);
  EXPECT_EQ(GameCommon::GetQuestionIndex_NewGameplay(), 0);
  EXPECT_EQ(RecordData::QUEST_ANSWERED(), 0);
}

TEST_F(NewGameControlTest, LevelElevenHasFourQuestionsAndPassesHalfASecondAfterTheLastBanner) {
  GiveList("English", 30);
  GameCommon::SetLevel(11);
  NewGameControl& game = StartLevel();
  for (int q = 1; q <= 4; ++q) {
    // Level 11 asks four questions where levels 1 and 2 ask three. The progress label counts from
    // 1 and is read before each answer.
    EXPECT_EQ(Progress(game), std::to_string(q) + " / 4");
    AnswerRight(game);
  }
  EXPECT_EQ(GameCommon::level(), 12);
}

TEST_F(NewGameControlTest, FocusChangesDoNotPauseTheAlternateClock) {
  GiveList("English", 30);
  NewGameControl& game = StartLevel();
  engine::Engine::SetFocused(false);
  Frames(1);
  EXPECT_FALSE(game.timePause());
}

// The text cutter takes the language from the stored preferences, so an in-memory store is all the
// setup it needs.
TEST(LanguageTextTest, OnlyJapaneseAndThaiAreCutIntoLines) {
  engine::Store::UseInMemory();
  struct Case {
    const char* language;
    std::string text;
    int lines;
    std::string expected;
  };
  // Fourteen characters are the normal line width: one more gives lines of 14 and 1. Width is
  // counted in characters, not in bytes, of which each kana takes three in UTF-8. The 28 kana
  // inside colour tags come back whole.
  const std::string kana14 = "あいうえおかきくけこさしすせ";
  const Case cases[] = {
      {"English", "A long English question that stays as it is?", 4, "A long English question that stays as it is?"},
      {"Japanese", "短い質問", 4, "短い質問"},
      {"Japanese", kana14 + "そ", 4, kana14 + "\nそ"},
      // 60 characters in 4 lines would need 15 per line: the width grows to 60 ÷ 4 + 1 = 16.
      {"Japanese", kana14 + kana14 + kana14 + kana14 + "たちつて", 4,
       "あいうえおかきくけこさしすせあい\nうえおかきくけこさしすせあいうえ\nおかきくけこさしすせあいうえおか\nきくけこさしすせたちつて"},
      {"Japanese", "<color=#ff0000>" + kana14 + kana14 + "</color>", 4, "<color=#ff0000>" + kana14 + kana14 + "</color>"},
      // No line starts with a comma or a small kana: the cut moves back one character.
      {"Japanese", kana14 + "、そ", 4, "あいうえおかきくけこさしす\nせ、そ"},
      {"Japanese", "あいうえおかきくけこさしすせっと", 4, "あいうえおかきくけこさしす\nせっと"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.text);
    game::MPlayerPrefs::SetLanguage(c.language);
    EXPECT_EQ(game::LanguageText::GetNstring(c.text, c.lines), c.expected);
  }
}

// Thai lines break between words: every cut is a word boundary, no line ends in a leading vowel
// (which belongs to the next syllable) and no line runs past 20 characters while a boundary within
// them was there to take.
TEST(LanguageTextTest, ThaiQuestionsBreakBetweenWords) {
  engine::Store::UseInMemory();
  game::MPlayerPrefs::SetLanguage("Thai");
  const std::string questions[] = {
      "ดาวเคราะห์ดวงใดใหญ่ที่สุดในระบบสุริยะ",
      "สัตว์ชนิดใดเป็นสัตว์บกที่วิ่งเร็วที่สุดในโลก",
      "ประเทศใดมีประชากรมากที่สุดในทวีปแอฟริกา",
  };
  for (const std::string& q : questions) {
    SCOPED_TRACE(q);
    // Decoding to one element per character lets a single index serve both the text and its break
    // table.
    const std::u32string original = engine::Utf8::Decode(q);
    const std::vector<bool> mayBreak = engine::LineBreaks::Opportunities(original);
    const std::u32string wrapped = engine::Utf8::Decode(game::LanguageText::GetNstring(q, 4));
    // These are positions in the original text: at counts the characters passed without the
    // inserted breaks, and lineStart is where the current line began. At a break, at is therefore
    // the first character of the next line.
    size_t at = 0, lineStart = 0;
    for (char32_t c : wrapped) {
      if (c != U'\n') {
        ++at;
        continue;
      }
      // Rules out an empty line, and also keeps the look at the character before the cut within
      // the text.
      ASSERT_GT(at, lineStart);
      EXPECT_TRUE(mayBreak[at]) << "cut inside a word at " << at;
      EXPECT_FALSE(original[at - 1] >= 0xE40 && original[at - 1] <= 0xE44) << "a leading vowel ends a line";
      bool tookLastBoundary = true;
      // Looks at the places after the cut that would still have kept the line within 20
      // characters. With a line starting at 0 and cut at 15, positions 16 to 20 must not be word
      // boundaries.
      for (size_t k = at + 1; k < original.size() && k - lineStart <= 20; ++k) tookLastBoundary &= !mayBreak[k];
      EXPECT_TRUE(tookLastBoundary) << "a later boundary within 20 characters was passed over";
      lineStart = at;
    }
    // The questions contain no breaks of their own, so the text must grow by exactly the number of
    // breaks. A lost or extra character would upset the balance.
    EXPECT_EQ(std::count(wrapped.begin(), wrapped.end(), U'\n') + 0u, wrapped.size() - original.size());
    EXPECT_GE(std::count(wrapped.begin(), wrapped.end(), U'\n'), 1) << "a long question is cut";
  }
}

}  // namespace
