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
  void FetchAppOpen(std::function<void()>) override {}
  bool IsAppOpenAvailable() override { return false; }
  void ShowAppOpen() override {}
  bool IsInterstitialLoaded() override { return false; }
  bool HasShownInterstitial() override { return false; }
  void ShowInterstitial(const std::string&) override {}
};

}  // namespace game
