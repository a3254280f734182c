/*
 * Answers a purchase within the call itself, so `done` runs before Purchase returns; an empty
 * callback is skipped.
 */
#include "engine/platform/DesktopPurchaseService.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopPurchaseService::Purchase(const std::string& productId, Done done) {
  Log::Info("no in-app store on the desktop: " + productId + " not bought");
  if (done) done(PurchaseResult::NotAvailable);
}

}  // namespace engine
