/*
 * Asks the cloud service for its dependency status and records readiness when the answer is
 * Available.
 */
#include "game/analytics/PlatformKitInit.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"

namespace game {

void PlatformKitInit::Awake() {
  // The callback holds only a weak token, so it can detect that this object is gone before
  // touching ready_.
  std::weak_ptr<void> alive = AliveToken();
  engine::Services::Cloud().CheckAndFixDependencies([this, alive](engine::DependencyStatus status) {
    if (alive.expired()) return;  // the answer came after this object was gone
    if (status != engine::DependencyStatus::Available) {
      engine::Log::Error(std::string("Could not resolve all Pyrelo dependencies: ") +
                         engine::DependencyStatusName(status));
      return;
    }
    ready_ = true;
  });
}

}  // namespace game
