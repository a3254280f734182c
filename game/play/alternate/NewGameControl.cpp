/*
 * Drives the alternate level: it picks each question from the language's list or a category bank,
 * then counts answers until the level is passed. InitTrivia sets the counters and reads the first
 * question; ReadQuestion fills the shared fields through SetQuestion and hands over to
 * BeginAnswering. Check records the result of a chosen option, and Judgement either schedules
 * another read or stores the pass and schedules Success. Category levels share this path but
 * neither raise the level nor send the per-question and level-pass reports.
 */
#include "game/play/alternate/NewGameControl.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/analytics/AttributionEventReport.h"
#include "game/content/GameData.h"
#include "game/content/QuestData.h"
#include "game/content/TriviaReader.h"
#include "game/experiments/CategoryTest.h"
#include "game/experiments/ExperimentReports.h"
#include "game/experiments/FullAdsTest.h"
#include "game/i18n/LanguageText.h"
#include "game/outcome/FailPanel.h"
#include "game/play/alternate/CategoryPlayCtrl.h"
#include "game/play/alternate/NewSuccessPanel.h"
#include "game/play/classic/Option.h"
#include "game/profile/RecordData.h"
#include "game/shell/CutAnim.h"
#include "game/state/GameCommon.h"

namespace game {

const std::string& NewGameControl::category() { return CategoryPlayCtrl::category; }

void NewGameControl::Awake() {
  single = this;
  // Copied once, so this level keeps its mode even after CategoryPlayCtrl clears the shared flag
  // on its destruction.
  isCategoryMode = CategoryPlayCtrl::isCategoryMode;
  RecordData::SetGamePlayed(RecordData::GAME_PLAYED() + 1);
}

void NewGameControl::OnDestroy() {
  // The check keeps a controller that has already taken over `single` from being unregistered by
  // the older one.
  if (single == this) single = nullptr;
  LevelControl::OnDestroy();
}

void NewGameControl::Start() { InitTrivia(); }

void NewGameControl::InitTrivia() {
  level = GameCommon::level();
  // Must be set before ReadQuestion, because PositionToRead uses it to choose the slice of a
  // used-up list.
  answer_count = 1;
  restTime = 0;
  Invoke("OfferRating", 0.4, [] { OfferRating(); });
  ReadQuestion();
  RecordData::SetGameLevelEnter(RecordData::GAME_LEVELENTER() + 1);
  if (isCategoryMode) CategoryTest::Report_Categories(category());
}

void NewGameControl::ReadQuestion() {
  engine::Log::Debug(">>> 读取题目 <<<");
  const bool categoryMode = isCategoryMode && categoryPlayCtrl;
  // Without a record there is no question to show: empty options would all equal the empty answer.
  if (!(categoryMode ? categoryPlayCtrl->ReadQuestion() : ReadNormalQuestion())) return;
  if (categoryIcon) {
    if (categoryMode) categoryIcon->sprite = GameData::GetCategoryIcon(category());
    categoryIcon->node().SetActive(categoryMode);
  }
  // Marked wrong as soon as it is read; Check marks it right later, so a question left unanswered
  // never gets the right mark.
  QuestData::SetQuestAnserWrong(questID);
  ShuffleOptions();
  chooseRight = false;
  BeginAnswering();
}

bool NewGameControl::ReadNormalQuestion() {
  const QuestionList& list = TriviaReader::GetList();
  index = PositionToRead(GameCommon::GetQuestionIndex_NewGameplay(), static_cast<int>(list.size()), answer_count);
  if (!SetQuestion(list, index, false)) return false;
  // Stores the position after the one actually read: if a list of 100 is used up and the draw
  // gives 40, 41 is stored and reading continues from there.
  GameCommon::SetQuestionIndex_NewGameplay(category(), index + 1);
  RecordData::SetQuestionAnswered(RecordData::QUEST_ANSWERED() + 1);
  return true;
}

bool NewGameControl::SetQuestion(const QuestionList& questionlist, int at, bool categoryLayout) {
  if (at < 0 || at >= static_cast<int>(questionlist.size())) {
    engine::Log::Warning("no question at " + std::to_string(at));
    return false;
  }
  const QuestionRecord& record = questionlist[static_cast<size_t>(at)];
  // Category records hold the question in field 2 and the answers in 3 to 6; list records hold
  // them in 1 and 2 to 5.
  const size_t first = categoryLayout ? 2 : 1;
  questID = record.Text(0);
  question = record.Text(first);
  for (size_t i = 0; i < 4; ++i) options[i] = record.Text(first + 1 + i);
  // The text engine lays out right-to-left runs itself; Arabic only needs its right alignment.
  if (GameCommon::language() == "Arabic") {
    if (QuestionText) QuestionText->alignment = engine::TextAnchor::MiddleRight;
  } else {
    question = LanguageText::GetNstring(question, 4);
  }
  ShowQuestionTexts();
  return true;
}

void NewGameControl::OnOptionClicked(Option& option) {
  if (isStart && !isAnswered) option.OnClickOption_New();
}

void NewGameControl::ShowFailureChoices(FailPanel& panel) { panel.ShowVideoContinue(); }

void NewGameControl::GiveUpLevel(FailPanel& panel) { panel.GiveUp_New(); }

void NewGameControl::LeaveToStart() {
  if (CutAnim::single) CutAnim::single->LoadScene_NewStart();
}

void NewGameControl::Check(Option& option) {
  if (Judge(option)) {
    AnswerRight(option);
    RecordData::SetQuestionCorrected(RecordData::QUESTION_CORRECTED() + 1);
    QuestData::SetQuestAnswerRight(questID);
    if (!isCategoryMode) AnalyticsMsg::Report_Question_Right(index);
  } else {
    AnswerWrong(option);
    if (!isCategoryMode) AnalyticsMsg::Report_Question_Wrong(index);
  }
}

void NewGameControl::Judgement() {
  // AnswerRight has already raised answer_count: in a level of three, the second right answer
  // makes it 3 and reads on, the third makes it 4 and finishes.
  if (answer_count <= questNums()) {
    engine::Log::Debug(">>> 下一题 <<<");
    Invoke("ReadQuestion", 0.5, [this] { ReadQuestion(); });
    return;
  }
  engine::Log::Debug(">>> 完成三题通关 <<<");
  // Read before the level rises: an absent bonus defaults to the levels passed before this one.
  const int bonus = GameCommon::bonus();
  Invoke("Success", 0.5, [this] { Success(); });
  if (NewSuccessPanel::single) NewSuccessPanel::single->Init();
  RecordData::SetGamePassed(RecordData::GAME_PASSED() + 1);
  if (!isCategoryMode) {
    GameCommon::AddTotalLevelPass(1);
    // Only the stored level rises. The member `level` keeps the level just passed, which the
    // reports below and the delayed Success rely on.
    GameCommon::SetLevel(level + 1);
    AnalyticsMsg::Report_LevelPass_2(level);
    AnalyticsMsg::Report_Coin_2(level);
    ExperimentReports::AlternateLevelPassed();
  }
  GameCommon::SetBonus(bonus + 1);
}

void NewGameControl::Success() {
  AttributionEventReport::MilestoneCheck(level);
  // The interstitial is asked for before the success panel opens, and only from the level the test
  // sets.
  if (level >= FullAdsTest::GetLevel()) AskInterstitial("levelpass");
  if (NewSuccessPanel::single) {
    NewSuccessPanel::single->SetPassReward(restTime);
    NewSuccessPanel::single->Open();
  }
}

}  // namespace game
