/*
 * Hands out one shared instance of each platform service. An accessor looks at its slot and builds
 * the desktop implementation on first use; Install puts another one in the slot, and Reset empties
 * them all, so the next access builds afresh. The slots are shared without a lock, and a returned
 * reference holds only until its slot is replaced or reset.
 */
#include "engine/platform/Services.h"

#include "BuildSettings.h"
#include "engine/platform/DesktopAnalyticsService.h"
#include "engine/platform/DesktopAttributionService.h"
#include "engine/platform/DesktopBrowser.h"
#include "engine/platform/DesktopCloudServices.h"
#include "engine/platform/DesktopConnectivityService.h"
#include "engine/platform/DesktopCountryService.h"
#include "engine/platform/DesktopPurchaseService.h"
#include "engine/res/Paths.h"

namespace engine {
namespace {

// Each slot owns its service; a null slot means the accessor has yet to build one.
struct Slots {
  std::unique_ptr<AnalyticsService> analytics;
  std::unique_ptr<AttributionService> attribution;
  std::unique_ptr<ConnectivityService> connectivity;
  std::unique_ptr<CountryService> country;
  std::unique_ptr<CloudServices> cloud;
  std::unique_ptr<Browser> browser;
  std::unique_ptr<PurchaseService> purchases;
};

// Created on the first call, so an accessor works even during static initialisation; services
// still held are destroyed at program exit.
Slots& State() {
  static Slots slots;
  return slots;
}

template <class Service, class MakeDesktop>
Service& Get(std::unique_ptr<Service>& slot, MakeDesktop make) {
  // `make` runs only for an empty slot, so a service installed before the first access keeps the
  // desktop one from being built at all.
  if (!slot) slot = make();
  return *slot;
}

}  // namespace

AnalyticsService& Services::Analytics() {
  // The data folder is asked for at first use, so it must be settled by then; a later change does
  // not reach a service already built.
  return Get(State().analytics,
             [] { return std::make_unique<DesktopAnalyticsService>(Paths::DataDir(), settings::kAnalyticsEndpoint); });
}

AttributionService& Services::Attribution() {
  return Get(State().attribution, [] {
    // Shares the data folder with the analytics service; the two outboxes are kept apart by their
    // file names.
    return std::make_unique<DesktopAttributionService>(Paths::DataDir(), settings::kAttributionEndpoint);
  });
}

ConnectivityService& Services::Connectivity() {
  return Get(State().connectivity, [] { return std::make_unique<DesktopConnectivityService>(); });
}

CountryService& Services::Country() {
  return Get(State().country, [] { return std::make_unique<DesktopCountryService>(); });
}

CloudServices& Services::Cloud() {
  return Get(State().cloud, [] { return std::make_unique<DesktopCloudServices>(Paths::DataDir()); });
}

Browser& Services::WebBrowser() {
  return Get(State().browser, [] { return std::make_unique<DesktopBrowser>(); });
}

PurchaseService& Services::Purchases() {
  return Get(State().purchases, [] { return std::make_unique<DesktopPurchaseService>(); });
}

// Installing destroys the service held before, and references to it must no longer be used.
// Installing null makes the next access build the desktop service again.
void Services::Install(std::unique_ptr<AnalyticsService> service) { State().analytics = std::move(service); }
void Services::Install(std::unique_ptr<AttributionService> service) { State().attribution = std::move(service); }
void Services::Install(std::unique_ptr<ConnectivityService> service) { State().connectivity = std::move(service); }
void Services::Install(std::unique_ptr<CountryService> service) { State().country = std::move(service); }
void Services::Install(std::unique_ptr<CloudServices> service) { State().cloud = std::move(service); }

void Services::Install(std::unique_ptr<Browser> service) { State().browser = std::move(service); }
void Services::Install(std::unique_ptr<PurchaseService> service) { State().purchases = std::move(service); }

// Destroys the held services but leaves the outbox files on disk, so desktop services built later
// in the same data folder pick up the unsent events.
void Services::Reset() { State() = Slots{}; }

}  // namespace engine
