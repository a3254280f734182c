// The answered-question browser: four switchable lists (right answers, wrong answers, all, and the
// results of a search in all), filled from the answer history when the start screen opens.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"
#include "game/content/QuestionRecord.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace game {

class QuestList;

class QuestListControl : public engine::SceneSingle<QuestListControl> {
 public:
  static constexpr const char* rightstate = "RIGHT_LIST";
  static constexpr const char* wrongstate = "WRONG_LIST";

  QuestList* TotalList = nullptr;
  QuestList* SearchList = nullptr;
  QuestList* RightList = nullptr;
  QuestList* WrongList = nullptr;
  QuestionList totalList;
  QuestionList searchList;
  QuestionList rightList;
  QuestionList wrongList;
  /// The list a second tap on the search tab returns to.
  std::string state = rightstate;

  /// Takes the answer history's lists (rebuilt just before) and shows the right answers.
  void Init();
  void Open();
  void Close();
  /// The records of the list of all whose question contains `key`, ignoring case; all of them for
  /// an empty key.
  void Search(const std::string& key);
  void SetRightListOn();
  void SetWrongListOn();
  void SetTotalListOn();
  void SetSearchListOn();

  void SetOpenButton(engine::Button& open);
  void SetButtons(engine::Button& right, engine::Button& wrong, engine::Button& all, engine::Button& search,
                  engine::Button& close);

  /// Whether `text` contains `key`, letters compared without their case.
  static bool ContainsIgnoringCase(const std::string& text, const std::string& key);

 protected:
  void Awake() override;

 private:
  /// Shows `on` alone.
  void Show(QuestList* on);

  std::vector<engine::Subscription> clicks_;
};

/// The hidden browser over the whole `canvas`, in the look of theme `themeId`.
QuestListControl& AddQuestListControl(engine::Node& canvas, int themeId);

}  // namespace game
