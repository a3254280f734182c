/*
 * Runs one classic level from the category roll to the success panel. Start opens the roll, and
 * InitTrivia takes the chosen category, loads its bank, resets the level's counters and reads the
 * first question. ReadQuestion puts a question on screen, Check judges the chosen option, and
 * OnBravoLeaving schedules either the next ReadQuestion or Success. The position in the bank and
 * the question results are kept through GameCommon, while restTime and answer_count start afresh
 * with the level.
 */
#include "game/play/classic/GameControl.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/content/GameData.h"
#include "game/content/WebPResources.h"
#include "game/experiments/ExperimentReports.h"
#include "game/outcome/FailPanel.h"
#include "game/outcome/RankPoint.h"
#include "game/outcome/SuccessPanel.h"
#include "game/play/classic/ExpertCaller.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/Option.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/tutorial/GuideManager.h"

namespace game {
namespace {

constexpr float kTextWidth = 725.0f;
constexpr const char* kNoPicture = "NONE";

}  // namespace

void GameControl::Awake() { single = this; }

void GameControl::OnDestroy() {
  // Cleared only if it still points here, so a newer level screen that has already registered
  // keeps its place.
  if (single == this) single = nullptr;
  LevelControl::OnDestroy();
}

void GameControl::Start() { Rolling(); }

void GameControl::Rolling() {
  engine::Log::Debug(">>> 进入选题阶段 <<<");
  if (PanelManager::single) PanelManager::single->OpenRollingPanel();
  if (QuestionText) QuestionText->text.clear();
  if (questionJindu) {
    questionJindu->text.clear();
    questionJindu->node().SetActive(false);
  }
  Reset();
  if (failText) failText->Reset();
}

void GameControl::InitTrivia(const std::string& chosen) {
  if (GuideManager::single) GuideManager::single->endRolling = true;
  category = chosen;
  MPlayerPrefs::SetString("TheLastestCategory", category);
  level = GameCommon::level();
  engine::Log::Debug(">>> 获取题库列表 <<<");
  CategoryDic = GameData::Bank(category);
  if (rankPoint) rankPoint->InitRankPoint(category);
  if (ExpertCaller::single) ExpertCaller::single->OnNewLevel(category);
  restTime = 0;
  // Must be set before ReadQuestion, which passes it on to work out the position in the bank.
  answer_count = 1;
  // This call and the next are delayed, so the first question has been read by the time they run.
  Invoke("ShowGuide", 0.05, [] {
    if (GuideManager::single) GuideManager::single->ShowGuide();
  });
  Invoke("OfferRating", 0.4, [] { OfferRating(); });
  ReadQuestion();
}

void GameControl::ReadQuestion() {
  engine::Log::Debug(">>> 读取题目 <<<");
  const int count = static_cast<int>(CategoryDic.size());
  index = PositionToRead(GameCommon::GetQuestionIndex(category), count, answer_count);
  // The last record stands at count - 1. From count on there is nothing to read, and the method
  // ends before the stored index or the question fields change.
  if (index >= count) {
    engine::Log::Warning("no question in category " + category);
    return;
  }
  const QuestionRecord& record = CategoryDic[static_cast<size_t>(index)];
  questID = record.Text(0);
  picName = record.Text(1);
  question = record.Text(2);
  // Columns 3 to 6 hold the options, after the id, the picture name and the question.
  for (size_t i = 0; i < 4; ++i) options[i] = record.Text(3 + i);
  // The stored index moves on when the question is read, not when it is answered. Result 0 stands
  // until Check writes 1 or 2 under the same index.
  GameCommon::SetQuestionIndex(category, index + 1);
  GameCommon::SetQuestionResult(category, index, 0);

  ShowQuestionTexts();
  if (rankPoint) rankPoint->Hide();
  ShuffleOptions();
  LayOutQuestionText();
  BeginAnswering();
  // Makes the expert call available again, now that the new question is in place.
  if (ExpertCaller::single) ExpertCaller::single->OnNewQuestion();
}

void GameControl::LayOutQuestionText() {
  const bool hasPicture = picName != kNoPicture;
  if (Picture) {
    if (hasPicture) Picture->sprite = WebPResources::GetSprite(picName);
    Picture->node().SetActive(hasPicture);
  }
  if (!QuestionText) return;
  auto& rect = QuestionText->node().rect();
  rect.anchoredPosition = {0.0f, hasPicture ? -115.0f : -15.0f};
  rect.sizeDelta = {kTextWidth, hasPicture ? 230.0f : 350.0f};
  // The limit is the full line less one average character: 29 characters give (1 - 1/29) * 725 =
  // 700, and a text narrower than that is centred. Decoded characters are counted, since bytes
  // would overstate the length of non-ASCII text. An empty question takes 0, which avoids dividing
  // by zero.
  const auto characters = engine::Utf8::Decode(question).size();
  const float fitsOneLine = characters > 0 ? (1.0f - 1.0f / static_cast<float>(characters)) * kTextWidth : 0.0f;
  if (QuestionText->PreferredWidth() < fitsOneLine) {
    QuestionText->alignment = engine::TextAnchor::MiddleCenter;
  } else {
    QuestionText->alignment = hasPicture ? engine::TextAnchor::UpperLeft : engine::TextAnchor::MiddleLeft;
  }
}

void GameControl::OnOptionClicked(Option& option) {
  if (!isStart) return;
  if (!isAnswered) option.OnClickOption();
}

void GameControl::ShowFailureChoices(FailPanel& panel) { panel.ShowHeartOrEnergyContinue(); }

void GameControl::GiveUpLevel(FailPanel& panel) { panel.GiveUp(); }

void GameControl::LeaveToStart() {
  if (CutAnim::single) CutAnim::single->LoadScene_Start();
}

bool GameControl::MayResumeClock() const {
  const Panel* expert = PanelCatalogue::Find(PanelId::expertPanel);
  // A panel that is not found counts as closed, so the clock may resume.
  return !(expert && expert->node().activeSelf());
}

void GameControl::Check(Option& option) {
  // A wrong answer stores 2 and ends here; only a right one stores 1, is reported as done and adds
  // a category point.
  if (!Judge(option)) {
    GameCommon::SetQuestionResult(category, index, 2);
    AnswerWrong(option);
    return;
  }
  AnswerRight(option);
  GameCommon::SetQuestionResult(category, index, 1);
  AnalyticsMsg::Report_QuestionDone(category, questID);
  GameCommon::SetCategoryPoint(category, GameCommon::GetCategoryPoint(category) + 1);
}

void GameControl::ExpertHelp(const std::vector<int>& named) {
  AnalyticsMsg::Report_UseBoostExpert(category, questID);
  // The positions index OptionsList just as HelpPanel counted them, so the marks fall on the
  // options its sentence names.
  for (int i : named) {
    if (i >= 0 && i < static_cast<int>(OptionsList.size()) && OptionsList[static_cast<size_t>(i)]) {
      OptionsList[static_cast<size_t>(i)]->SetMark(true);
    }
  }
}

void GameControl::OnQuestionFailed() { AnalyticsMsg::Report_QuestionFail(category, questID); }

void GameControl::OnBravoGone() {
  engine::Log::Debug("resttime " + std::to_string(targetTime));
  if (rankPoint) rankPoint->UpdateRankPoint(targetTime);
}

void GameControl::OnBravoLeaving() {
  const double pause = NextQuestionPause();
  // The count starts at 1, so with questNums() at 3 the level ends once it reads 4.
  if (answer_count > questNums()) {
    engine::Log::Debug(">>> 完成三题通关 <<<");
    if (SuccessPanel::single) SuccessPanel::single->Init();
    // Only the stored level goes up. The member `level` keeps the number just played, which
    // Success uses for its reports.
    GameCommon::SetLevel(GameCommon::level() + 1);
    Invoke("Success", pause, [this] { Success(); });
  } else {
    engine::Log::Debug(">>> 下一题 <<<");
    Invoke("ReadQuestion", pause, [this] { ReadQuestion(); });
  }
}

void GameControl::Success() {
  // Levels 1 and 2 pass without this request; it is first made at level 3.
  if (level > 2) AskInterstitial("levelpass");
  if (SuccessPanel::single) {
    SuccessPanel::single->SetPassReward(restTime);
    SuccessPanel::single->Open();
  }
  AnalyticsMsg::Report_LevelPass(category, level);
  ExperimentReports::ClassicLevelPassed(level);
}

void GameControl::OnApplicationFocus(bool focused) {
  if (!isStart || others_isGuide) return;
  // The clock runs only with focus and no panel open: coming back to an open panel keeps it
  // paused.
  timePause(!(focused && !AnyPanelOpen()));
}

}  // namespace game
