/*
 * Holds the one installed offer-wall service and the event hub that all services share. Since the
 * hub is separate from the service, subscriptions stay valid when Install swaps the
 * implementation.
 */
#include "game/ads/OfferWallService.h"

namespace game {
namespace {
constexpr const char* kFormat = "OfferWall";

// Created on first use and never empty: Install puts a desktop service in place of a null.
std::unique_ptr<OfferWallService>& Slot() {
  static std::unique_ptr<OfferWallService> service = std::make_unique<DesktopOfferWallService>();
  return service;
}
}  // namespace

const char* OfferWallStateName(OfferWallState state) {
  switch (state) {
    case OfferWallState::Ready:
      return "Ready";
    case OfferWallState::GetFail:
      return "GetFail";
    case OfferWallState::ShowFail:
      return "ShowFail";
    case OfferWallState::Start:
      return "Start";
    case OfferWallState::Finished:
      return "Finished";
    case OfferWallState::FinishedAborted:
      return "FinishedAborted";
  }
  // Reached only by a number outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

OfferWallEvents& OfferWallService::Events() {
  static OfferWallEvents events;
  return events;
}

OfferWallService& OfferWallService::Current() { return *Slot(); }

void OfferWallService::Install(std::unique_ptr<OfferWallService> service) {
  Slot() = service ? std::move(service) : std::make_unique<DesktopOfferWallService>();
}

// The failure is emitted before this call returns, so callers must have their own state in order
// first.
void DesktopOfferWallService::RequestOfferWall() { Events().adCallback.Emit(OfferWallState::GetFail, kFormat); }

void DesktopOfferWallService::ShowOfferWall() { Events().adCallback.Emit(OfferWallState::ShowFail, kFormat); }

}  // namespace game
