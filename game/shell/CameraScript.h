// Keeps the 10.8-unit design width of the world view on screen. There is no 3D camera: the scene's
// world view is described by `orthographicSize` (half the visible height in world units), which the
// drawing of world-space effects reads.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class CameraScript : public engine::Component {
 public:
  static inline CameraScript* _instance = nullptr;
  /// The design size in world units.
  float devHeight = 19.2f;
  float devWidth = 10.8f;
  /// Half the visible world height; the design value shows exactly devHeight.
  float orthographicSize = 9.6f;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
