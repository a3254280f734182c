// The start screen's statistics button: shown only to installations that switched the statistics on
// at their first start; a press opens the statistics panel.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class recordOpenBtn : public engine::Component {
 public:
  void SetButton(engine::Button& button);

 protected:
  void Awake() override;

 private:
  engine::Subscription click_;
};

}  // namespace game
