// The play-time counter: lives for the whole run and adds one minute to the statistics for every 60 s
// of frame time. A second copy, brought by a later scene, destroys its own object.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameTimer : public engine::Component {
 public:
  static inline GameTimer* single = nullptr;
  static constexpr float kMinute = 60.0f;

  /// Seconds counted toward the next minute.
  float timeCount = 0.0f;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace game
