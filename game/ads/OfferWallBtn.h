// A button that opens the offer wall: shows it when one is ready, else asks for one. Each frame it
// takes its ready or loading look.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class OfferWallBtn : public engine::Component {
 public:
  void OnClick();
  /// The look while a wall is ready: shown.
  virtual void OnReady();
  /// The look while none is: as it is.
  virtual void SetButtonLoading() {}
  void SetButton(engine::Button& button);

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Subscription click_;
};

}  // namespace game
