/*
 * Turns calls on a scene object into calls on whichever AdService is installed at that moment.
 * Start hands the service a completion callback, and that callback places the banner, unless ads
 * are removed, and requests the first two ads. The service is looked up again on each use, so
 * replacing it needs no change here.
 */
#include "game/ads/ADController.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"

namespace game {

void ADController::Awake() { engine::KeepFirstInstance(this, instance); }

void ADController::Start() {
  // A duplicate must not connect a second time.
  if (instance != this) return;
  // The callback holds a handle instead of `this`, so a completion that arrives after the
  // controller is destroyed does nothing.
  engine::Handle<ADController> self(this);
  AdService::Current().Initialize([self] {
    if (ADController* controller = self.Get()) controller->OnInitialized();
  });
}

void ADController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ADController::OnInitialized() {
  AdService& service = AdService::Current();
  if (!AdManager::AdsRemoved()) {
    service.ShowBanner();
    service.SetBannerVisibility(true);
  }
  service.LoadInterstitial();
  service.LoadRewardedVideo();
}

void ADController::SetBannerVisibility(bool visible) { AdService::Current().SetBannerVisibility(visible); }

int ADController::GetBannerHeight() { return AdService::Current().GetBannerHeight(); }

void ADController::forceUpdateBannerPos() { AdService::Current().ForceUpdateBannerPos(); }

bool ADController::showInterstitialAd() {
  const bool shown = AdService::Current().IsInterstitialLoaded();
  if (shown) AdService::Current().ShowInterstitial("");
  engine::Log::Debug("show inter result " + std::string(shown ? "True" : "False"));
  return shown;
}

bool ADController::showRewardAd() {
  const bool shown = AdService::Current().IsRewardedVideoLoaded();
  if (shown) AdService::Current().ShowRewardedVideo();
  engine::Log::Debug("show reward result " + std::string(shown ? "True" : "False"));
  return shown;
}

}  // namespace game
