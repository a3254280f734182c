// The alternate level: questions one after another from the language's single list, or in category
// mode from one chosen category's bank. No roll, no pictures; answers go to the answer history and
// the statistics.
#pragma once

#include "game/content/QuestionRecord.h"
#include "game/play/LevelControl.h"

namespace engine {
class Image;
}

namespace game {

class CategoryPlayCtrl;

class NewGameControl : public LevelControl {
 public:
  static inline NewGameControl* single = nullptr;

  CategoryPlayCtrl* categoryPlayCtrl = nullptr;
  bool isCategoryMode = false;
  engine::Image* categoryIcon = nullptr;
  /// The reveal-answer booster was used on this question.
  bool chooseRight = false;

  /// The category of category mode.
  static const std::string& category();

  void InitTrivia();
  void ReadQuestion() override;
  /// Takes the record at `index` into the fields and onto the screen; `categoryLayout` reads a
  /// category-bank record (question in field 3) instead of a list record (field 2). False when the
  /// list has no record there (an empty list or bank): nothing is taken.
  bool SetQuestion(const QuestionList& questionlist, int index, bool categoryLayout);
  /// False when the language's list is empty.
  bool ReadNormalQuestion();
  void Check(Option& option) override;
  void OnOptionClicked(Option& option) override;
  void ShowFailureChoices(FailPanel& panel) override;
  void GiveUpLevel(FailPanel& panel) override;
  void LeaveToStart() override;
  /// The level's end or the next question, as the banner leaves.
  void Judgement();

  // The boosters, paid with a free item while the player holds one, otherwise with `price` coins;
  // short of both, the shop opens and nothing happens.
  void RemoveTwoOption(int price);
  void ChangeQuestion(int price);
  /// Clicks the right option for the player.
  void ChooseAnswer(int price);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnBravoLeaving() override { Judgement(); }

 private:
  void Success();
};

}  // namespace game
