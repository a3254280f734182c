// The loading screen's spinner: turns by itself in 45° steps every 0.15 s.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ProgressImg : public engine::Component {
 public:
  /// Current angle in degrees, below 360.
  float rz = 0.0f;
  /// Time not yet turned into a step.
  float dt = 0.0f;

  /// The loading screen reports its progress here; the spinner does not use it.
  void UpdateProgress(float progress);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace game
