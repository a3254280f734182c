// Desktop in-app store: the desktop sells nothing, so every purchase ends at once as not available;
// nothing is charged or granted.
#pragma once

#include "engine/platform/PurchaseService.h"

namespace engine {

class DesktopPurchaseService : public PurchaseService {
 public:
  bool IsAvailable() override { return false; }
  void Purchase(const std::string& productId, Done done) override;
};

}  // namespace engine
