// The wait indicator of a rewarded-video button: spins while no video is loaded and greys the button.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ButtonColor;

class loading : public engine::Component {
 public:
  /// The button's look, switched between normal and grey.
  ButtonColor* button = nullptr;

  /// Shows the indicator and greys the button unless a rewarded video is loaded.
  void SetLoading();
  /// SetLoading now and then every second while the indicator is shown.
  void updateState();

 protected:
  void Update() override;
};

}  // namespace game
