// The ad mediation service as the game sees it. The desktop build has no ad network: its service
// reports no inventory, so the game takes its no-ad paths (the loading screen stops waiting, video
// buttons stay grey).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace game {

class AdService {
 public:
  virtual ~AdService() = default;
  virtual bool IsRewardedVideoLoaded() = 0;
  /// Shows a rewarded video whose reward, once watched to its end, is the one of `type`; the asker
  /// reports its placement itself.
  virtual void UserChoseToWatchAd(int type) = 0;
  /// Asks for an app-open ad; `onLoaded` runs on the main thread if one arrives.
  virtual void FetchAppOpen(std::function<void()> onLoaded) = 0;
  virtual bool IsAppOpenAvailable() = 0;
  virtual void ShowAppOpen() = 0;
  virtual bool IsInterstitialLoaded() = 0;
  /// True once an interstitial has been shown in this run.
  virtual bool HasShownInterstitial() = 0;
  /// Shows an interstitial for the placement when one is loaded.
  virtual void ShowInterstitial(const std::string& placement) = 0;

  static AdService& Current();
  /// Tests install recording fakes; nullptr restores the desktop service.
  static void Install(std::unique_ptr<AdService> service);
};

/// The desktop service: no ad network, so nothing ever loads.
class DesktopAdService : public AdService {
 public:
  bool IsRewardedVideoLoaded() override { return false; }
  /// Logs that there is no video to show; grants nothing.
  void UserChoseToWatchAd(int type) override;
  void FetchAppOpen(std::function<void()>) override {}
  bool IsAppOpenAvailable() override { return false; }
  void ShowAppOpen() override {}
  bool IsInterstitialLoaded() override { return false; }
  bool HasShownInterstitial() override { return false; }
  void ShowInterstitial(const std::string&) override {}
};

/// Reports whether an interstitial is ready ("FullAdsIsReady", and "FullAdsIsReadyAfterFirstShow"
/// once one has been shown), then asks the current service for one at `placement`.
void AskInterstitial(const std::string& placement);

}  // namespace game
