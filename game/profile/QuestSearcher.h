// The search row of the answered-question browser: a text box and its button.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

class QuestSearcher : public engine::Component {
 public:
  engine::InputField* inputField = nullptr;

  void OnClickSearch();
  void SetButton(engine::Button& search);

 private:
  engine::Subscription click_;
};

}  // namespace game
