// The one place the game gets its platform services from. Each slot holds the desktop service until
// something else is installed (tests install recording fakes); the desktop services are made on first
// use, with the data folder of that moment and the endpoints of the build settings.
#pragma once

#include <memory>

#include "engine/platform/AnalyticsService.h"
#include "engine/platform/AttributionService.h"
#include "engine/platform/Browser.h"
#include "engine/platform/CloudServices.h"
#include "engine/platform/ConnectivityService.h"
#include "engine/platform/CountryService.h"
#include "engine/platform/PurchaseService.h"

namespace engine {

class Services {
 public:
  static AnalyticsService& Analytics();
  static AttributionService& Attribution();
  static ConnectivityService& Connectivity();
  static CountryService& Country();
  static CloudServices& Cloud();
  static Browser& WebBrowser();
  static PurchaseService& Purchases();

  /// Replaces a service; nullptr goes back to the desktop one.
  static void Install(std::unique_ptr<AnalyticsService> service);
  static void Install(std::unique_ptr<AttributionService> service);
  static void Install(std::unique_ptr<ConnectivityService> service);
  static void Install(std::unique_ptr<CountryService> service);
  static void Install(std::unique_ptr<CloudServices> service);
  static void Install(std::unique_ptr<Browser> service);
  static void Install(std::unique_ptr<PurchaseService> service);
  /// Drops every service; the next use makes the desktop ones again.
  static void Reset();
};

}  // namespace engine
