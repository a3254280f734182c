// Checks the cloud-services client when first created; logs an error when its dependencies are
// missing. Nothing else in the game waits for it.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlatformKitInit : public engine::Component {
 public:
  bool isReady() const { return ready_; }

 protected:
  void Awake() override;

 private:
  bool ready_ = false;
};

}  // namespace game
