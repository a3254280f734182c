/*
 * Keeps a loaded flag for each kind of full-screen ad and turns a show into a card, whose
 * callbacks are passed on as ad events. Showing spends the flag and closing the card sets it
 * again, so the next ad of that kind is ready at once. Neither flag can be set before Initialize.
 * The banner goes its own way: it is rebuilt on a scene change from its placed and visible flags.
 */
#include "game/ads/HouseAdService.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/HouseAdCard.h"
#include "game/ads/HouseBanner.h"
#include "game/i18n/LanguageService.h"

namespace game {

HouseAdService::HouseAdService() {
  sceneChanged_ = engine::SceneManager::ActiveSceneChanged().Subscribe(
      [this](const std::string&, const std::string&) { RedrawBanner(); });
}

// Card callbacks hold a share of this cell and may run after the service is gone; the null makes
// them skip the reload.
HouseAdService::~HouseAdService() { *self_ = nullptr; }

void HouseAdService::Initialize(std::function<void()> onComplete) {
  initialized_ = true;
  if (onComplete) onComplete();
}

// A loaded video counts as not loaded while a card of either kind is up, so no second card opens
// over the first.
bool HouseAdService::IsRewardedVideoLoaded() { return videoLoaded_ && !HouseAdCard::single; }

void HouseAdService::LoadRewardedVideo() {
  // A repeated call returns here, so rewardedLoaded goes out only when the flag turns from false
  // to true.
  if (!initialized_ || videoLoaded_) return;
  videoLoaded_ = true;
  Events().rewardedLoaded.Emit();
}

void HouseAdService::ShowRewardedVideo() {
  if (!IsRewardedVideoLoaded()) {
    Events().rewardedFailed.Emit();
    return;
  }
  videoLoaded_ = false;
  OpenHouseVideo([] { Events().rewardedFinished.Emit(); },
                 [self = self_] {
                   Events().rewardedDismissed.Emit();
                   // Reloading comes after the dismiss event, and the cell is read only then, so a
                   // service replaced by a listener is not called.
                   if (*self) (*self)->LoadRewardedVideo();
                 });
  Events().rewardedShown.Emit();
}

bool HouseAdService::IsInterstitialLoaded() { return interstitialLoaded_ && !HouseAdCard::single; }

void HouseAdService::LoadInterstitial() {
  if (initialized_) interstitialLoaded_ = true;
}

void HouseAdService::ShowInterstitial(const std::string& placement) {
  if (!IsInterstitialLoaded()) return;
  engine::Log::Debug("house interstitial for " + placement);
  interstitialLoaded_ = false;
  OpenHouseInterstitial([self = self_] {
    Events().interstitialDismissed.Emit();
    if (*self) (*self)->LoadInterstitial();
  });
}

void HouseAdService::ShowBanner() {
  bannerPlaced_ = true;
  RedrawBanner();
}

void HouseAdService::SetBannerVisibility(bool visible) {
  bannerVisible_ = visible;
  if (engine::Node* banner = banner_.Get()) banner->SetActive(visible);
}

bool HouseAdService::IsBannerVisible() { return bannerPlaced_ && bannerVisible_; }

int HouseAdService::GetBannerHeight() { return kHouseBannerHeight; }

void HouseAdService::RedrawBanner() {
  // Before the boot has read the UI texts there are no words to draw: the first screen draws it.
  if (!bannerPlaced_ || LanguageService::Strings.empty()) return;
  // The old strip goes first so that two never overlap; the new one arrives hidden and takes over
  // the remembered visibility.
  if (engine::Node* old = banner_.Get()) engine::Node::Destroy(old);
  engine::Node& banner = AddHouseBanner();
  banner.SetActive(bannerVisible_);
  banner_ = &banner;
}

}  // namespace game
