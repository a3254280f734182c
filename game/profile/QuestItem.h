// A row of a category's played questions: a question already read shows its text and the mark of its
// last answer (right, wrong, not answered), the next one shows masked, later ones are hidden. A tap on
// a read question opens its review.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class QuestItem : public engine::Component {
 public:
  /// What the next question shows in place of its text.
  static constexpr const char* kMasked = "XXXXXXXXXXXX";

  int questIndex = 0;
  std::string category;
  engine::Node* unlockObj = nullptr;
  engine::Node* lockObj = nullptr;
  engine::Text* questText = nullptr;
  engine::Node* iconMark = nullptr;
  engine::Node* wrongMark = nullptr;
  engine::Node* rightMark = nullptr;
  engine::Node* noansMark = nullptr;

  void SetQuestion(int index, const std::string& selected);
  void OnClickShow();
  void SetButton(engine::Button& button);

 private:
  engine::Subscription click_;
};

}  // namespace game
