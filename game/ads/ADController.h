// Owns the connection to the ad mediation service: connects when first created, then shows the
// banner and loads the first interstitial and rewarded video. Loading more after a show is the
// service's business. Lives for the whole run; a second copy destroys its own object.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class ADController : public engine::Component {
 public:
  static inline ADController* instance = nullptr;

  /// The cross-promotion panel hides the banner while it is shown.
  void SetBannerVisibility(bool visible);
  int GetBannerHeight();
  /// Re-anchors the banner at the bottom of the screen.
  void forceUpdateBannerPos();
  /// Show requests that log "show inter result {0}" / "show reward result {0}" with whether an ad
  /// was there to show.
  bool showInterstitialAd();
  bool showRewardAd();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnInitialized();
};

}  // namespace game
