// What the two level controllers share: the question in play, the option buttons, the clock and the
// answer flow (judging, bravo banner, time-up, after-wrong). The classic controller reads category
// banks; the alternate one reads the language's question list. The differences are the hooks below.
#pragma once

#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class Option;
class FailPanel;
class FailTextAnim;
class bravo;

class LevelControl : public engine::Component {
 public:
  std::string questID;
  std::string question;
  /// The record's answers in file order; the first is the right one.
  std::array<std::string, 4> options;
  int level = 0;
  /// 1-based position of the question in play within the level.
  int answer_count = 1;
  int index = 0;
  bool isStart = false;
  bool isAnswered = false;
  bool isWin = false;
  bool others_isGuide = false;
  int restTime = 0;
  int targetTime = 30;
  bool wasRemove = false;
  bool wasChanged = false;

  // Screen references, wired by the scene builder.
  engine::Text* questionJindu = nullptr;
  engine::Text* QuestionText = nullptr;
  std::array<Option*, 4> OptionsList{};
  engine::Text* clockTime = nullptr;
  FailTextAnim* failText = nullptr;
  /// The banner group shown after a right answer (its component is `bravo`).
  bravo* bravoBanner = nullptr;

  const std::string& answer() const { return options[0]; }
  bool timePause() const { return tp_; }
  /// Logs "Change value True|False".
  void timePause(bool paused);
  void SetTimePause() { timePause(true); }
  void SetTimeContinue() { timePause(false); }

  /// 3 questions up to level 10, 4 from level 11.
  static int questNums();
  /// The position to read in a list of `count` records: the `stored` one, at least 0 (a damaged
  /// progress file starts from the beginning); past the end, a uniform draw from the
  /// `answer_count`-th of `questNums` equal slices of the list (0 for a tiny list).
  static int PositionToRead(int stored, int count, int answer_count);

  virtual void ReadQuestion() = 0;
  virtual void Check(Option& option) = 0;

  // The level in play as the dialogs over it see it: they call these and never ask which play it is.
  /// A tap on an option button.
  virtual void OnOptionClicked(Option& option) = 0;
  /// The failure panel opens: it shows this play's continues.
  virtual void ShowFailureChoices(FailPanel& panel) = 0;
  /// The failure panel's give-up button.
  virtual void GiveUpLevel(FailPanel& panel) = 0;
  /// The pause panel's home button: back to this play's start screen.
  virtual void LeaveToStart() = 0;
  /// Whether a dialog that stopped the clock may let it run again as it closes.
  virtual bool MayResumeClock() const { return true; }
  /// Shrinks the four options to scale 0.
  void Reset();
  /// Opens the pause panel.
  void Back();
  /// The level screen's back button calls Back.
  void SetBackButton(engine::Button& button);

 protected:
  void OnDestroy() override;

  static void SetScale(Option* option, float scale);
  /// The option showing the answer; nullptr when none does.
  Option* RightOption() const;
  /// Shuffles `options` onto the buttons, every button at scale 0.
  void ShuffleOptions();
  /// The progress "n / questNums" and the question, both shown.
  void ShowQuestionTexts();
  /// The common end of reading a question: flags cleared, clock at 30, options popping in, the clock
  /// started after 0.5 s, the failure text reset.
  void BeginAnswering();
  /// Judging's first step; returns whether the option is the right one.
  bool Judge(const Option& option);
  /// Scales, counters and the bravo banner after a right answer.
  void AnswerRight(Option& option);
  /// Failure text, option looks, the after-wrong sequence.
  void AnswerWrong(Option& option);
  void TimeUp();
  static bool AnyPanelOpen();
  /// Resumes at once when no panel is open, otherwise at the first frame without one.
  static engine::Sequence WaitForNoPanel();
  /// 0.4 s into a level: the rating prompt at levels 5, 10 and 15 until the player has rated.
  static void OfferRating();
  /// The pause between a right answer's banner and what follows it.
  static double NextQuestionPause();

  /// The answer flow's differences between the plays.
  virtual void OnBravoGone() {}
  /// Called when the banner starts to leave: decides the next question or the level's end.
  virtual void OnBravoLeaving() = 0;
  virtual void OnQuestionFailed() {}
  /// Opens the failure panel when the after-wrong or time-up wait is over.
  void OpenFailure();

  /// Whether a booster may act on the question in play: the options are up (else "not start until"),
  /// the booster is not `used` on it and it is not answered; `logRefusal` names those two refusals in
  /// the log ("has used", "is answered").
  bool BoosterReady(bool used, bool logRefusal) const;
  /// The remove-two booster's effect: the right option and one wrong option drawn at random stay,
  /// the other two shrink away.
  void KeepOneWrongOption();

  bool tp_ = false;

 private:
  engine::Subscription backClick_;
  void ShowOptions();
  engine::Sequence ClockSequence();
  engine::Sequence BravoSequence();
  /// Two seconds after a wrong answer or the time-up, once no panel shows: `logLine`, the failure.
  engine::Sequence OpenFailureLater(std::string logLine);
  void SetClockDisplay(int t);
  void ShowRightOnly(Option* chosen);
};

}  // namespace game
