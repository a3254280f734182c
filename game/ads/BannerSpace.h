// Keeps every screen clear of the banner: while the banner shows, the active screen's canvas is
// fitted into the space above it, so answers, boosters and dialogs stay uncovered. Lives for the
// whole run.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"

namespace engine {
class Node;
}

namespace game {

class BannerSpace : public engine::Component {
 public:
  static inline BannerSpace* single = nullptr;

  struct Fitting {
    float scale;
    /// The canvas's size before the scale.
    engine::Vec2 size;
    /// How far its centre moves up.
    float raise;
  };
  /// How a canvas on a screen of `screen` canvas units fits above a banner `bannerHeight` high.
  static Fitting FitAbove(engine::Vec2 screen, float bannerHeight);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  engine::Handle<engine::Node> fitted_;
  float fittedHeight_ = 0.0f;
};

}  // namespace game
