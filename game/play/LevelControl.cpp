/*
 * Runs one question from its pop-in to its outcome, leaving the reading of questions and the steps
 * between them to virtual hooks. BeginAnswering clears the flags, shows the options and starts the
 * clock; Judge then settles an answer, and AnswerRight, AnswerWrong or TimeUp takes over. Delays
 * are named invokes and sequences, so a new question can cancel the clock of the last one. The
 * flags isStart, isAnswered and isWin tie the parts together: the clock polls isWin, and boosters
 * are refused before isStart or after isAnswered.
 */
#include "game/play/OptionOrder.h"
#include "game/play/LevelControl.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/experiments/HintTest.h"
#include "game/experiments/UITest.h"
#include "game/outcome/FailPanel.h"
#include "game/play/classic/Clock.h"
#include "game/play/classic/FailTextAnim.h"
#include "game/play/classic/Option.h"
#include "game/play/classic/bravo.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/ReadWithDefault.h"

namespace game {
namespace {

constexpr const char* kClockSequence = "Clock";
constexpr int kClockSeconds = 30;

}  // namespace

void LevelControl::timePause(bool paused) {
  tp_ = paused;
  engine::Log::Debug(std::string("Change value ") + (paused ? "True" : "False"));
}

int LevelControl::questNums() { return GameCommon::level() <= 10 ? 3 : 4; }

// Example for the draw: 100 records, 4 questions and answer_count 2 give slices of 25 and a
// position from 25 to 49. An empty list also yields 0, so the caller must still check the position
// against the list.
int LevelControl::PositionToRead(int stored, int count, int answer_count) {
  const int at = std::max(stored, 0);
  if (at < count) return at;
  const int w = count / questNums();
  if (w <= 0) return 0;
  return engine::Random::Range(w * (answer_count - 1), w * answer_count);
}

void LevelControl::SetScale(Option* option, float scale) {
  if (option) option->node().rect().localScale = {scale, scale};
}

// Matches by text because the shuffle leaves no fixed place for the answer; if two buttons carried
// the same text, the first would be returned.
Option* LevelControl::RightOption() const {
  for (Option* option : OptionsList) {
    if (option && option->option == answer()) return option;
  }
  return nullptr;
}

void LevelControl::Reset() {
  for (Option* option : OptionsList) SetScale(option, 0.0f);
}

void LevelControl::Back() {
  if (PanelManager::single) PanelManager::single->OpenPausePanel();
  AudioManager::Play(&AudioManager::click);
}

void LevelControl::SetBackButton(engine::Button& button) {
  backClick_ = button.onClick.Subscribe([this] { Back(); });
}

void LevelControl::OnDestroy() { StopAllSequences(); }

bool LevelControl::AnyPanelOpen() { return PanelManager::single && PanelManager::single->activePanel; }

engine::Sequence LevelControl::WaitForNoPanel() {
  if (AnyPanelOpen()) co_await engine::Until([] { return !AnyPanelOpen(); });
}

void LevelControl::OfferRating() {
  if (MPlayerPrefs::GetInt("AlreadyRate") == 1) return;
  engine::Log::Debug(">>> 评价 <<<");
  const int openCount = ReadInt("RatePanelOpenCount", 0);
  // A stored count of 0 matches level 5, 1 matches level 10 and 2 matches level 15. The count is
  // only read here.
  if (GameCommon::level() == 5 * openCount + 5 && openCount <= 2 && PanelManager::single) {
    PanelManager::single->OpenRatePanel();
  }
}

void LevelControl::ShuffleOptions() {
  engine::Log::Debug(">>> 初始化并打乱选项 <<<");
  const std::array<int, 4> order = ShuffledOptionOrder();
  for (size_t i = 0; i < 4; ++i) {
    if (!OptionsList[i]) continue;
    // order[i] is an index into `options`: with order 2, 0, 3, 1 the right answer, options[0],
    // lands on the second button.
    OptionsList[i]->InitOption(options[static_cast<size_t>(order[i])]);
    SetScale(OptionsList[i], 0.0f);
  }
}

void LevelControl::ShowQuestionTexts() {
  if (questionJindu) {
    questionJindu->text = std::to_string(answer_count) + " / " + std::to_string(questNums());
    questionJindu->node().SetActive(true);
  }
  if (QuestionText) {
    QuestionText->text = question;
    QuestionText->node().SetActive(true);
  }
}

void LevelControl::BeginAnswering() {
  // wasChanged is left alone on purpose of the flow: changing a question comes through here too,
  // and clearing it would allow a second change of the same question.
  isStart = isWin = isAnswered = wasRemove = false;
  // The old clock must stop before the display returns to 30, or its next tick would overwrite the
  // number.
  StopSequence(kClockSequence);
  for (Option* option : OptionsList) {
    if (option) option->HideFlash();
  }
  SetClockDisplay(kClockSeconds);
  ShowOptions();
  // One clock per question: a second read within the half second replaces the pending start.
  CancelInvoke("StartClock");
  Invoke("StartClock", 0.5, [this] {
    StopSequence(kClockSequence);
    StartSequence(ClockSequence(), kClockSequence);
  });
  if (failText) failText->Reset();
}

void LevelControl::ShowOptions() {
  for (size_t i = 0; i < 4; ++i) {
    Option* option = OptionsList[i];
    if (!option) continue;
    auto tween = engine::Tweens::Scale(option->node(), 1.0f, 0.25f).Delay(0.1f * static_cast<float>(i));
    // The last button starts after 0.3 s and takes 0.25 s, so answering opens about 0.55 s after
    // the pop-in begins. The fourth slot must be filled, since its tween alone sets isStart.
    if (i == 3) {
      tween.OnComplete([this] {
        isStart = true;
        engine::Log::Debug("is Start");
      });
    }
  }
}

void LevelControl::SetClockDisplay(int t) {
  if (Clock::single) Clock::single->SetClock(t);
}

// Ticks once a second and ends itself on a win or at zero; a wrong answer stops it from outside.
// Pause and guide are polled between ticks, so targetTime keeps its value while either holds.
engine::Sequence LevelControl::ClockSequence() {
  if (clockTime) clockTime->node().SetActive(true);
  targetTime = kClockSeconds;
  SetClockDisplay(targetTime);
  if (others_isGuide) co_await engine::Until([this] { return !others_isGuide; });
  co_await engine::Wait(1.0);
  while (true) {
    while (tp_ || others_isGuide) co_await engine::Wait(1.0);
    --targetTime;
    SetClockDisplay(targetTime);
    // From 15 seconds down, this repeats on each tick until the question is answered.
    if (targetTime <= 15 && !isAnswered && HintTest::isHasAutoHint()) {
      if (Option* right = RightOption()) right->ShowFlash();
      engine::Log::Debug("ShowAnswer");
    }
    engine::Log::Debug(std::to_string(targetTime));
    // Tested before zero, so a right answer in the last second still wins. The tick has already
    // been taken: answering at 20 normally banks 19. This has to happen before BeginAnswering
    // clears isWin and stops the sequence.
    if (isWin) {
      restTime += targetTime;
      co_return;
    }
    if (targetTime <= 0) {
      co_await WaitForNoPanel();
      TimeUp();
      co_return;
    }
    co_await engine::Wait(1.0);
  }
}

bool LevelControl::Judge(const Option& option) {
  for (Option* o : OptionsList) {
    if (o) o->HideFlash();
  }
  // The clock sequence is not stopped here, because after a right answer it needs one more tick to
  // add the time left to restTime.
  isAnswered = true;
  isWin = option.option == answer();
  engine::Log::Debug(std::string("isWin : ") + (isWin ? "True" : "False"));
  if (clockTime) clockTime->node().SetActive(false);
  return isWin;
}

void LevelControl::AnswerRight(Option& option) {
  Reset();
  SetScale(&option, 1.0f);
  // The change-question booster becomes available again only when the question is over, here or in
  // OpenFailure.
  wasChanged = false;
  // Raised before the banner hooks run, so they see the number of the next question.
  ++answer_count;
  Invoke("Bravo", 0.25, [this] {
    engine::Log::Debug(">>> B R A V O <<<");
    StartSequence(BravoSequence(), "Bravo");
  });
}

// Without a banner the flow still moves on through OnBravoLeaving, but OnBravoGone is not called.
engine::Sequence LevelControl::BravoSequence() {
  if (!bravoBanner) {
    OnBravoLeaving();
    co_return;
  }
  engine::Node& banner = bravoBanner->node();
  auto* group = banner.GetComponent<engine::CanvasGroup>();
  banner.rect().localScale = {0.0f, 0.0f};
  if (group) group->alpha = 1.0f;
  banner.SetActive(true);
  const float w = static_cast<float>(engine::Screen::width);
  const float h = static_cast<float>(engine::Screen::height);
  // The height follows the screen's shape and width: 1080 by 1920 gives 0.5625 * 1.78 * 1 * 150,
  // about 150 units above the anchor.
  banner.rect().anchoredPosition = {0.0f, w / h * 1.78f * w / 1080.0f * 150.0f};
  engine::Tweens::Scale(banner, 1.0f, 0.3f).Ease(engine::Ease::OutBack);
  bravoBanner->SetBravo(targetTime);

  co_await engine::Wait(0.2);
  AudioManager::Play(bravo::ByGrade(targetTime, &AudioManager::good, &AudioManager::great, &AudioManager::excellent));

  co_await engine::Wait(0.2);
  const engine::Tween leave = engine::Tweens::MoveY(banner, 0.0f, 0.3f).Ease(engine::Ease::OutQuad);
  if (group) engine::Tweens::Fade(*group, 0.0f, 0.3f).Ease(engine::Ease::OutQuad);
  // Called while the banner is still moving out, so the next step overlaps the 0.3 s exit.
  OnBravoLeaving();

  // An exit tween that was cut short ends the sequence here, leaving the banner as it is and
  // skipping OnBravoGone.
  if (co_await leave != engine::TweenEnd::Completed) co_return;
  banner.SetActive(false);
  OnBravoGone();
}

double LevelControl::NextQuestionPause() { return UITest::id() == 1 ? 2.5 : 1.5; }

void LevelControl::ShowRightOnly(Option* chosen) {
  Reset();
  if (Option* right = RightOption()) {
    SetScale(right, 1.0f);
    right->SetRight();
  }
  // A null `chosen`, as on time-up, leaves just the right option visible.
  SetScale(chosen, 1.0f);
}

void LevelControl::AnswerWrong(Option& option) {
  if (failText) {
    failText->SetIncorrect();
    failText->PlayAnim();
  }
  ShowRightOnly(&option);
  StartSequence(OpenFailureLater(">>> 打开失败结算面板 <<<"), "AfterWrong");
  StopSequence(kClockSequence);
  OnQuestionFailed();
}

void LevelControl::TimeUp() {
  // Set by hand because no option went through Judge; from here BoosterReady refuses.
  isAnswered = true;
  if (failText) {
    failText->SetTimeUp();
    failText->PlayAnim();
  }
  ShowRightOnly(nullptr);
  OnQuestionFailed();
  AudioManager::Play(&AudioManager::fail);
  StartSequence(OpenFailureLater("Open Fail"), "AfterTimeUp");
}

engine::Sequence LevelControl::OpenFailureLater(std::string logLine) {
  co_await engine::Wait(2.0);
  // A panel opened in the wait (the pause button) would make the failure panel's open a no-op and
  // leave the level without a way on.
  co_await WaitForNoPanel();
  engine::Log::Debug(logLine);
  OpenFailure();
}

void LevelControl::OpenFailure() {
  wasChanged = false;
  if (FailPanel::single) FailPanel::single->SetRestTime(restTime);
  if (PanelManager::single) PanelManager::single->OpenFailPanel();
}

bool LevelControl::BoosterReady(bool used, bool logRefusal) const {
  if (!isStart) {
    engine::Log::Debug("not start until");
    return false;
  }
  if (used) {
    if (logRefusal) engine::Log::Debug("has used");
    return false;
  }
  if (isAnswered) {
    if (logRefusal) engine::Log::Debug("is answered");
    return false;
  }
  return true;
}

void LevelControl::KeepOneWrongOption() {
  Option* right = RightOption();
  if (right) engine::Log::Debug(right->option);
  std::vector<Option*> wrong;
  for (Option* option : OptionsList) {
    if (option && option != right) wrong.push_back(option);
  }
  // The draw excludes its upper bound, so three wrong options give 0, 1 or 2. A draw of 1 keeps
  // wrong[1] and shrinks the others; -1 matches no index when the list is empty.
  const int kept = wrong.empty() ? -1 : engine::Random::Range(0, static_cast<int>(wrong.size()));
  SetScale(right, 1.0f);
  for (int i = 0; i < static_cast<int>(wrong.size()); ++i) {
    SetScale(wrong[static_cast<size_t>(i)], i == kept ? 1.0f : 0.0f);
  }
}

}  // namespace game
