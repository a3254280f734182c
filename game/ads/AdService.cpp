/*
 * Keeps the installed service and the event hub in function statics, built on first use.
 */
#include "game/ads/AdService.h"

namespace game {
namespace {
std::unique_ptr<AdService>& Slot() {
  static std::unique_ptr<AdService> service = std::make_unique<EmptyAdService>();
  return service;
}
}  // namespace

AdEvents& AdService::Events() {
  static AdEvents events;
  return events;
}

AdService& AdService::Current() { return *Slot(); }

void AdService::Install(std::unique_ptr<AdService> service) {
  // The previous service is destroyed here, so don't hold a reference from Current() across this
  // call.
  Slot() = service ? std::move(service) : std::make_unique<EmptyAdService>();
}

}  // namespace game
