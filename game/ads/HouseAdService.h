// The desktop's ad inventory: the game's own house ads, so that every ad path can be played and
// tested without a network. A rewarded video is a full-screen card that counts down five seconds
// (watched to its end it reports the reward, then the dismiss; closed early only the dismiss), an
// interstitial is a card with a close button, the banner a strip along the bottom edge. After each
// show the next ad of its kind is loaded at once. It carries no app-open ad.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Lifetime.h"
#include "game/ads/AdService.h"

namespace engine {
class Node;
}

namespace game {

class HouseAdService : public AdService {
 public:
  HouseAdService();
  ~HouseAdService() override;
  void Initialize(std::function<void()> onComplete) override;
  bool IsRewardedVideoLoaded() override;
  void LoadRewardedVideo() override;
  void ShowRewardedVideo() override;
  bool IsInterstitialLoaded() override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  void ShowBanner() override;
  void SetBannerVisibility(bool visible) override;
  bool IsBannerVisible() override;
  int GetBannerHeight() override;
  void ForceUpdateBannerPos() override {}
  void FetchAppOpen(std::function<void()>) override {}
  bool IsAppOpenAvailable() override { return false; }
  void ShowAppOpen() override {}

 private:
  /// The banner's words follow the language: it is drawn again for every new screen.
  void RedrawBanner();
  bool initialized_ = false;
  bool videoLoaded_ = false;
  bool interstitialLoaded_ = false;
  bool bannerPlaced_ = false;
  bool bannerVisible_ = false;
  engine::Handle<engine::Node> banner_;
  engine::Subscription sceneChanged_;
  /// The cards' callbacks outlive a replaced service harmlessly.
  std::shared_ptr<HouseAdService*> self_ = std::make_shared<HouseAdService*>(this);
};

}  // namespace game
