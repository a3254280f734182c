// The game's ad facade: panels ask it for rewarded videos by reward type and for interstitials by
// placement name, and it pays the reward when the video has been watched to its end (AdRewards). It
// also keeps the no-ads flag, the banner and the count of shown ads. The asking calls are static so
// that any panel can make them whether or not the facade's object exists; the object, which lives
// for the whole run, is what hears the network's events and so pays.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class AdManager : public engine::Component {
 public:
  /// 1 after the no-ads purchase: no banner, interstitial or app-open ad; rewarded videos stay.
  static constexpr const char* kAdForFree = "Ad For Free";

  static inline AdManager* instance = nullptr;
  /// The reward type of the video being shown; it stays until the next request.
  static inline int rewardType = -1;
  /// An interstitial has been shown in this run.
  static inline bool InterAdFirstShow = false;
  /// After a video's dismiss or load: video buttons that are not refreshed by name listen here.
  static inline engine::Event<> videoStateChanged;

  static bool rewardedAdIsLoaded();
  /// Shows a rewarded video whose reward, once watched to its end, is that of `type`; nothing when no
  /// video is loaded. The asker reports its placement name itself.
  static void UserChoseToWatchAd(int type);
  static bool interAdIsLoaded();
  /// Shows an interstitial for placement `src` unless ads are removed or none is loaded.
  static void ShowInterAd(const std::string& src);
  /// Shows the banner unless ads are removed, and reports it.
  static void RequestBanner();
  /// The no-ads purchase: the banner goes and "Ad For Free" becomes 1 for good.
  static void RemoveBannerForever();
  static bool AdsRemoved();

  // The network's rewarded-video events.
  void OnVideoEnd();
  void OnVideoDismiss();
  void OnVideoLoaded();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RefreshVideoButtons(bool hasAd);
  engine::Subscription finished_, dismissed_, loaded_;
};

/// Reports whether an interstitial is ready ("FullAdsIsReady", and "FullAdsIsReadyAfterFirstShow"
/// once one has been shown), then asks the facade for one at `placement`.
void AskInterstitial(const std::string& placement);

}  // namespace game
