// The classic level: a level of `questNums` questions from one category's bank, read at the
// category's stored index; the category roll hands the category over through InitTrivia.
#pragma once

#include <vector>

#include "game/content/QuestionRecord.h"
#include "game/play/LevelControl.h"

namespace engine {
class Image;
}

namespace game {
class RankPoint;
}

namespace game {

class GameControl : public LevelControl {
 public:
  static inline GameControl* single = nullptr;

  std::string category;
  std::string picName = "NONE";
  QuestionList CategoryDic;
  engine::Image* Picture = nullptr;
  RankPoint* rankPoint = nullptr;

  /// Opens the category roll and clears the screen for it.
  void Rolling();
  void InitTrivia(const std::string& category);
  void ReadQuestion() override;
  void Check(Option& option) override;
  void OnOptionClicked(Option& option) override;
  void ShowFailureChoices(FailPanel& panel) override;
  void GiveUpLevel(FailPanel& panel) override;
  void LeaveToStart() override;
  /// Not while an expert panel is still being read under the dialog.
  bool MayResumeClock() const override;

  // The energy boosters; the first use of each ever is free. Short of energy after that, the shop
  // opens and nothing happens.
  void RemoveTwoOption(int price);
  void ChangeQuestion(int price);
  /// An expert named these option positions: each gets its hint mark.
  void ExpertHelp(const std::vector<int>& named);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnBravoGone() override;
  void OnBravoLeaving() override;
  void OnQuestionFailed() override;

 private:
  void LayOutQuestionText();
  void Success();
};

}  // namespace game
