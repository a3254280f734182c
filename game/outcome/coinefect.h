// The sparkle where a flying coin, energy or fame icon lands: each time it is shown it grows from
// scale 1 to `s` while fading out.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

class coinefect : public engine::Component {
 public:
  static constexpr float kDuration = 0.35f;
  static constexpr float kStartAlpha = 0.8f;

  engine::Image* image = nullptr;
  /// The scale it grows to.
  float s = 2.0f;

 protected:
  void OnEnable() override;
};

}  // namespace game
