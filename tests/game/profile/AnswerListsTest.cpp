// The statistics panel and the answered-question browser: the counters' texts, the four lists over
// the answer history, search in every language, and the review panel with its right answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/res/Paths.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/text/Utf8.h"
#include "engine/input/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/content/QuestData.h"
#include "game/content/TriviaReader.h"
#include "game/state/LanguageNames.h"
#include "game/profile/NQuestPanel.h"
#include "game/profile/QuestList.h"
#include "game/profile/QuestListControl.h"
#include "game/profile/QuestResultItem.h"
#include "game/profile/RecordData.h"
#include "game/profile/RecordPanel.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "tests/support/RecordingAudio.h"
#include "tests/support/TestPaths.h"

using namespace engine;
using game::MPlayerPrefs;
using game::QuestListControl;
using game::RecordPanel;

namespace {

// --- Texts of the statistics ----------------------------------------------------------------------

TEST(RecordTexts, PlayTimeInMinutesUpTo120ThenHours) {
  // The limit of 120 is itself still shown in minutes. Above it the value is divided by 60 and
  // rounded to one decimal: 125 / 60 = 2.083 gives "2.1 hours", and 600 keeps its decimal as "10.0
  // hours".
  EXPECT_EQ(RecordPanel::FormatTime(0.0f), "0 min");
  EXPECT_EQ(RecordPanel::FormatTime(120.0f), "120 min");
  EXPECT_EQ(RecordPanel::FormatTime(125.0f), "2.1 hours");
  EXPECT_EQ(RecordPanel::FormatTime(600.0f), "10.0 hours");
}

// The second argument chooses between a number and dashes, so 0.0f with false gives "--" and not
// "00.0%". Small rates are padded with a zero (0.05 gives "05.0%"), while 1.0 widens to three
// digits.
TEST(RecordTexts, RatesHaveTwoDigitsBeforeThePointAndDashesBeforeAnything) {
  EXPECT_EQ(RecordPanel::FormatRate(0.5f, true), "50.0%");
  EXPECT_EQ(RecordPanel::FormatRate(0.05f, true), "05.0%");
  EXPECT_EQ(RecordPanel::FormatRate(1.0f, true), "100.0%");
  EXPECT_EQ(RecordPanel::FormatRate(0.0f, false), "--");
}

// The keys differ from the texts in both directions: "äRGER" has a small first letter where the
// text has a capital, and capitals where the text has small ones. Folding only one side, or only
// ASCII letters, would fail here. The "lake" check keeps a function that accepts everything from
// passing.
TEST(RecordTexts, SearchIgnoresTheCaseOfEveryCasedScript) {
  for (const auto& [text, key] : std::vector<std::pair<std::string, std::string>>{
           {"Which river?", "RIVER"}, {"Ärger über Öl", "äRGER"}, {"Москва", "МОСК"}, {"Ελλάδα", "ΕΛΛ"},
           {"Thủ đô Việt Nam", "THỦ"}, {"Łódź", "łÓDŹ"}}) {
    EXPECT_TRUE(QuestListControl::ContainsIgnoringCase(text, key)) << text << " / " << key;
  }
  EXPECT_FALSE(QuestListControl::ContainsIgnoringCase("Which river?", "lake"));
}

// --- The screens ----------------------------------------------------------------------------------

class AnswerScreens : public ::testing::Test {
 protected:
  // The in-memory store comes first, so the version written below and the answers recorded later
  // do not reach a stored profile. The assets directory has to be set before LoadList, which is
  // asserted: a fatal failure in SetUp makes gtest skip the test body.
  void SetUp() override {
    Store::UseInMemory();
    Input::Reset();
    Paths::SetAssetsDir(test_support::BuiltAssets());
    Audio::Begin(AudioOutput::Silent, test_support::BuiltAssets());
    Audio::UseBackend(std::make_unique<test_support::RecordingAudio>(clips));
    MPlayerPrefs::SetString("StartVersion", "3.3");
    ASSERT_TRUE(game::TriviaReader::LoadList());
  }
  // Input and audio are global, so they are reset here and nothing pending from one test reaches
  // the next.
  void TearDown() override {
    Input::Reset();
    Audio::End();
  }
  // The language is set before the scene is loaded, so the panels are built under it. Clearing the
  // registry first leaves "Answers" as the only registered scene, and a few frames run before the
  // control's static pointer is read.
  void Open(const std::string& language) {
    MPlayerPrefs::SetLanguage(language);
    SceneManager::ClearRegistry();
    SceneManager::Register("Answers", [](Scene& scene) {
      Node& canvas = scene.root().AddChild("Canvas");
      canvas.rect().Stretch();
      game::AddQuestListControl(canvas, 1);
      game::AddNQuestPanel(canvas, 1);
      game::AddRecordPanel(canvas, 1);
      game::AddPanelManager(canvas);
      game::AddAudioManager(scene.root());
    });
    SceneManager::LoadScene("Answers");
    Run(0.05);
    control = QuestListControl::single;
    ASSERT_NE(control, nullptr);
  }
  /// A game of `count` questions of the language's list: every fourth answered wrong.
  static void Play(int count) {
    // Text(0) is the id an answer is recorded under. The tests below compare Text(1) with the
    // displayed question and Text(2) with the right option.
    const game::QuestionList& list = game::TriviaReader::GetList();
    for (int i = 0; i < count; ++i) {
      const std::string id = list[static_cast<size_t>(i)].Text(0);
      // For 30 questions the wrong ones are 3, 7, 11, 15, 19, 23 and 27, which makes 7 wrong and
      // 23 right. The expected list sizes and the index list[3] in the tests depend on this
      // pattern.
      if (i % 4 == 3) {
        game::QuestData::SetQuestAnserWrong(id);
      } else {
        game::QuestData::SetQuestAnswerRight(id);
      }
    }
    game::GameCommon::SetQuestionIndex_NewGameplay("", count);
  }
  // Call it after Open, which sets control, and after Play, so the answers are already recorded
  // when the result list is set up and the browser opens.
  void InitBrowser() {
    game::QuestData::InitQuestResultList();
    control->Init();
    control->Open();
    Run(0.05);
  }
  static void Run(double seconds) {
    // Time advances in steps of 10 ms and not in one jump, so anything spread over frames gets
    // them: 0.05 seconds is about five ticks.
    for (double t = 0; t < seconds; t += 0.01) Engine::Tick(0.01f);
  }
  static void Tap(const std::string& path) {
    Node* node = SceneManager::FindNode(path);
    ASSERT_NE(node, nullptr) << path;
    // Checking this first makes a hidden or covered button fail with its path, instead of letting
    // the tap land on whatever lies at that point.
    ASSERT_TRUE(Input::IsHittable(*node)) << path;
    Input::Tap(node->WorldBounds().Center());
    Run(0.02);
  }
  static std::string TextAt(const std::string& path) {
    Node* node = SceneManager::FindNode(path);
    // A missing node or text component gives a marker that no expected value equals, so the check
    // fails readably and no null pointer is followed.
    return node && node->GetComponent<engine::Text>() ? node->GetComponent<engine::Text>()->text : "(none)";
  }
  /// The question texts of the rows `list` shows, top first.
  static std::vector<std::string> Shown(const game::QuestList& list) {
    // The list index leads each pair because the order of rows() is not relied on: rows with
    // indices 2, 0, 1 come out as 0, 1, 2. Only the rows that exist at the moment are returned,
    // which can be far fewer than the list has entries.
    std::vector<std::pair<int, std::string>> rows;
    for (Node* row : list.scrollControl->rows()) {
      rows.emplace_back(list.scrollControl->IndexOf(*row), row->GetComponent<game::QuestResultItem>()->quest->text);
    }
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> texts;
    for (const auto& [index, text] : rows) texts.push_back(text);
    return texts;
  }

  std::shared_ptr<std::vector<std::string>> clips = std::make_shared<std::vector<std::string>>();
  QuestListControl* control = nullptr;
};

// Nothing is played, so the counters read an empty store. With no answers there is no rate to
// compute, hence the dashes that FormatRate gives when its flag is false.
TEST_F(AnswerScreens, ANewInstallShowsZeroesAndNoPassRate) {
  Open("English");
  RecordPanel::single->Open();
  Run(0.5);
  EXPECT_EQ(TextAt("Canvas/RecordPanel/GamePlayed/Value"), "0");
  EXPECT_EQ(TextAt("Canvas/RecordPanel/QuestionWrong/Value"), "0");
  EXPECT_EQ(TextAt("Canvas/RecordPanel/PassingRate/Value"), "--");
  EXPECT_EQ(TextAt("Canvas/RecordPanel/GameDuration/Value"), "0 min");
}

TEST_F(AnswerScreens, AfterThirtyAnswersTheListsShowThemAndTheReviewShowsTheRightAnswer) {
  Open("English");
  Play(30);
  InitBrowser();
  const game::QuestionList& list = game::TriviaReader::GetList();
  EXPECT_EQ(control->totalList.size(), 30u);
  EXPECT_EQ(control->wrongList.size(), 7u);
  EXPECT_EQ(control->rightList.size(), 23u);
  EXPECT_TRUE(control->RightList->switchOn) << "the right answers come first";
  const std::vector<std::string> right = Shown(*control->RightList);
  ASSERT_FALSE(right.empty());
  // Question 0 was answered first and rightly, so it heads this list.
  EXPECT_EQ(right[0], list[0].Text(1));
  // The list holds 23 entries, so a row count below 12 shows that rows are not created one per
  // entry.
  EXPECT_LT(control->RightList->scrollControl->rows().size(), 12u) << "rows for the screen, not for the list";

  Tap("Canvas/QuestListControl/WrongTab");
  EXPECT_TRUE(control->WrongList->switchOn);
  EXPECT_EQ(Shown(*control->WrongList)[0], list[3].Text(1)) << "the fourth answer was wrong";

  // The review panel of the first wrong answer: its question, and after "show", a tick on the right one.
  Node* row = nullptr;
  // The row is looked up by its list index, since its position in rows() says nothing about its
  // place on the screen.
  for (Node* r : control->WrongList->scrollControl->rows()) {
    if (control->WrongList->scrollControl->IndexOf(*r) == 0) row = r;
  }
  ASSERT_NE(row, nullptr);
  Input::Tap(row->WorldBounds().Center());
  Run(0.5);
  game::NQuestPanel* review = game::NQuestPanel::single;
  ASSERT_TRUE(review->node().activeInHierarchy());
  EXPECT_EQ(review->QuestionText->text, list[3].Text(1));
  // No option may be marked before "show" is pressed, or the panel would give the answer away.
  for (engine::Image* mark : review->mark) EXPECT_FALSE(mark->node().activeSelf());
  Tap("Canvas/NQuestPanel/ShowBtn");
  int ticks = 0;
  // The loop looks at whichever mark is active, so it does not matter which of the four slots
  // holds the right answer. The count afterwards rules out both no tick and several.
  for (size_t i = 0; i < 4; ++i) {
    if (!review->mark[i]->node().activeSelf()) continue;
    ++ticks;
    EXPECT_EQ(review->OptionsList[i]->text, list[3].Text(2)) << "the tick is on the right answer";
  }
  EXPECT_EQ(ticks, 1);
  EXPECT_TRUE(SceneManager::FindNode("Canvas/NQuestPanel/HideBtn")->activeSelf());
}

TEST_F(AnswerScreens, TheSearchTabTypedIntoFindsAndASecondTapGoesBack) {
  Open("English");
  Play(30);
  InitBrowser();
  // The wrong list is chosen first because the browser opens on the right one. The last check can
  // then tell a return to the previous list from a return to the default.
  Tap("Canvas/QuestListControl/WrongTab");
  Tap("Canvas/QuestListControl/SearchTab");
  ASSERT_TRUE(control->SearchList->switchOn);
  const std::string question = game::TriviaReader::GetList()[12].Text(1);
  // If the question has no space, find returns npos and substr takes the whole text. Question 12
  // lies within the 30 answered ones, so it must be in the history.
  const std::string word = question.substr(0, question.find(' '));
  // Type takes only text and no target, so the field has to be tapped first to receive it.
  Tap("Canvas/QuestListControl/Searcher/Input");
  std::string upper = word;
  // The cast to unsigned char is required, because toupper is undefined for negative values and
  // bytes of UTF-8 sequences can be negative as char. Typing in capitals makes the search ignore
  // case.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Input::Type(upper);
  Run(0.02);
  EXPECT_EQ(SceneManager::FindNode("Canvas/QuestListControl/Searcher/Input")->GetComponent<engine::InputField>()->text(),
            upper);
  Tap("Canvas/QuestListControl/Searcher/Find");
  ASSERT_FALSE(control->searchList.empty());
  bool found = false;
  // Other questions may contain the same word, so the test asks for membership and not for a
  // single result.
  for (const game::QuestionRecord& r : control->searchList) found = found || r.Text(1) == question;
  EXPECT_TRUE(found) << upper;

  control->Search("");
  EXPECT_EQ(control->searchList.size(), 30u) << "an empty search gives back every answer";
  Tap("Canvas/QuestListControl/SearchTab");
  EXPECT_TRUE(control->WrongList->switchOn) << "back to the list chosen last";
}

// The parameter is an index into kLanguageNames, and the browser fixture is inherited unchanged.
class SearchEveryLanguage : public AnswerScreens, public ::testing::WithParamInterface<size_t> {};

// A word of an answered question finds it, in the scripts with spaces and in those without.
TEST_P(SearchEveryLanguage, AWordOfAQuestionFindsIt) {
  const std::string language(game::kLanguageNames[GetParam()]);
  Open(language);
  Play(30);
  InitBrowser();
  const std::string question = game::TriviaReader::GetList()[17].Text(1);
  // Cutting is done on code points, since a cut by bytes could split a character in scripts that
  // need several bytes for one.
  const std::u32string chars = Utf8::Decode(question);
  std::u32string word;
  // The search starts a third of the way in. With 30 characters and spaces at 12 and 18, the word
  // starts at 13 and has 18 - 12 - 1 = 5 characters. Without a second space it runs to the end. A
  // space in last position has no word after it and falls to the other branch.
  const size_t space = chars.find(U' ', chars.size() / 3);
  if (space != std::u32string::npos && space + 1 < chars.size()) {
    const size_t end = chars.find(U' ', space + 1);
    word = chars.substr(space + 1, end == std::u32string::npos ? std::u32string::npos : end - space - 1);
  } else {
    // Without a usable space, three characters from the same point serve as the word: for 12
    // characters, those at 4, 5 and 6. The start never exceeds the length, so substr cannot throw.
    word = chars.substr(chars.size() / 3, 3);
  }
  control->Search(Utf8::Encode(word));
  bool found = false;
  for (const game::QuestionRecord& r : control->searchList) found = found || r.Text(1) == question;
  EXPECT_TRUE(found) << language << ": " << Utf8::Encode(word);
}

// The range excludes its end and follows the array's size, so a language added to kLanguageNames
// is tested too.
INSTANTIATE_TEST_SUITE_P(Languages, SearchEveryLanguage, ::testing::Range<size_t>(0, game::kLanguageNames.size()),
                         [](const ::testing::TestParamInfo<size_t>& p) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // needs them unique, which the entries of kLanguageNames must therefore
                           // satisfy.
                           return std::string(game::kLanguageNames[p.param]);
                         });

}  // namespace
