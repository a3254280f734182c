// The review panel of an answered question: the question (with its picture, for a category question
// that has one), its four answers in a new order, and a button that marks the right one. Opened from
// the answered-question lists and the profile's category pages through the panel manager.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneSingle.h"
#include "game/content/QuestionRecord.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class NQuestPanel : public engine::SceneSingle<NQuestPanel> {
 public:
  static constexpr float kOpenTime = 0.3f;
  /// The question's place alone, and under a picture.
  static constexpr float kQuestionY = 420.0f;
  static constexpr float kQuestionHeight = 300.0f;
  static constexpr float kQuestionUnderPictureY = 300.0f;
  static constexpr float kQuestionUnderPictureHeight = 130.0f;

  engine::Text* QuestionText = nullptr;
  /// A category question's picture (flags); hidden for questions without one.
  engine::Image* Picture = nullptr;
  std::array<engine::Text*, 4> OptionsList{};
  /// The right-answer mark beside each option.
  std::array<engine::Image*, 4> mark{};
  engine::Button* showBtn = nullptr;
  engine::Button* hideBtn = nullptr;
  std::string questID;
  std::string question;
  /// The first is the right answer.
  std::array<std::string, 4> options;
  /// In the order shown.
  std::array<std::string, 4> randomoption;

  void SetQuestPanel(const QuestionRecord& questData);
  void ShowAnswer();
  void HideShowAnswer();
  void Open();
  void Close();

  void SetButtons(engine::Button& close);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void HideMarks();
  std::vector<engine::Subscription> clicks_;
};

/// The review dialog under `canvas` in the look of theme `themeId`.
NQuestPanel& AddNQuestPanel(engine::Node& canvas, int themeId);

}  // namespace game
