/*
 * Keeps the current ad service in a slot that starts with the desktop service and gets a new one
 * of those when Install is given null.
 */
#include "game/ads/AdService.h"

#include <string>

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsMsg.h"

namespace game {
namespace {
std::unique_ptr<AdService>& Slot() {
  static std::unique_ptr<AdService> service = std::make_unique<DesktopAdService>();
  return service;
}
}  // namespace

AdService& AdService::Current() { return *Slot(); }

void DesktopAdService::UserChoseToWatchAd(int type) {
  engine::Log::Warning("no rewarded-video request for reward type " + std::to_string(type) + " in this build");
}

void AdService::Install(std::unique_ptr<AdService> service) {
  // The previous service is destroyed here, so a reference taken earlier from Current must not be
  // used afterwards.
  Slot() = service ? std::move(service) : std::make_unique<DesktopAdService>();
}

void AskInterstitial(const std::string& placement) {
  AdService& ads = AdService::Current();
  // Read once, so both reports carry the same state, taken before the ad is requested.
  const bool loaded = ads.IsInterstitialLoaded();
  AnalyticsMsg::Report_FullAdsIsReady(loaded);
  if (ads.HasShownInterstitial()) AnalyticsMsg::Report_FullAdsIsReadyAfterFirstShow(loaded);
  ads.ShowInterstitial(placement);
}

}  // namespace game
