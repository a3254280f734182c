// A row of the answered-question lists: the question and a mark of whether the last answer to it
// was right. A tap opens the question's review panel.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/content/QuestionRecord.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class QuestResultItem : public engine::Component {
 public:
  engine::Text* quest = nullptr;
  engine::Image* result = nullptr;
  /// The mark's colours for a right and a wrong last answer.
  engine::Color rightImg = engine::Color::White();
  engine::Color wrongImg = engine::Color::White();
  QuestionRecord questData;

  void InitQuestItem(const QuestionRecord& record);
  void OnClick();
  void SetButton(engine::Button& button);

  /// Where the question text and the answers sit: alternate-play records carry no picture field,
  /// category-bank records do.
  static size_t QuestionField(const QuestionRecord& record);

 private:
  engine::Subscription click_;
};

}  // namespace game
