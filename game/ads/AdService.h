// The ad mediation service as the game sees it: loaded states, show requests and the events the
// network sends back. Events arrive on the main thread. What fills the inventory is the installed
// service: on the desktop the house-ad inventory (HouseAdService) or none at all (EmptyAdService).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace game {

/// What the network tells the game about its ads. One hub for the run, so the ad facade's
/// subscriptions outlive a change of service.
struct AdEvents {
  engine::Event<> rewardedShown;
  engine::Event<> rewardedFailed;
  /// The rewarded video was watched to its end: its reward is due.
  engine::Event<> rewardedFinished;
  /// The rewarded video was closed (after its end or before it).
  engine::Event<> rewardedDismissed;
  /// A rewarded video is ready to be shown (the network calls this "success").
  engine::Event<> rewardedLoaded;
  engine::Event<> interstitialDismissed;
};

class AdService {
 public:
  virtual ~AdService() = default;

  /// Connects to the network; `onComplete` runs once ads can be loaded.
  virtual void Initialize(std::function<void()> onComplete) = 0;

  virtual bool IsRewardedVideoLoaded() = 0;
  virtual void LoadRewardedVideo() = 0;
  /// Shows the loaded rewarded video; how it ends arrives through Events().
  virtual void ShowRewardedVideo() = 0;

  /// The interstitial of placement id 0.
  virtual bool IsInterstitialLoaded() = 0;
  virtual void LoadInterstitial() = 0;
  /// `placement` ("levelpass", "failed") goes to the network's own reports.
  virtual void ShowInterstitial(const std::string& placement) = 0;

  /// The banner of placement id 0, anchored at the bottom of the screen.
  virtual void ShowBanner() = 0;
  virtual void SetBannerVisibility(bool visible) = 0;
  /// The banner is placed and visible.
  virtual bool IsBannerVisible() = 0;
  /// The suggested banner height in design pixels.
  virtual int GetBannerHeight() = 0;
  virtual void ForceUpdateBannerPos() = 0;

  /// Asks for an app-open ad; `onLoaded` runs if one arrives.
  virtual void FetchAppOpen(std::function<void()> onLoaded) = 0;
  virtual bool IsAppOpenAvailable() = 0;
  virtual void ShowAppOpen() = 0;

  static AdEvents& Events();
  static AdService& Current();
  /// The program installs the inventory it was asked for, tests install recording fakes; nullptr
  /// restores the empty service.
  static void Install(std::unique_ptr<AdService> service);
};

/// No ad network at all: nothing ever loads, so every video button keeps its grey look.
class EmptyAdService : public AdService {
 public:
  void Initialize(std::function<void()> onComplete) override {
    if (onComplete) onComplete();
  }
  bool IsRewardedVideoLoaded() override { return false; }
  void LoadRewardedVideo() override {}
  void ShowRewardedVideo() override {}
  bool IsInterstitialLoaded() override { return false; }
  void LoadInterstitial() override {}
  void ShowInterstitial(const std::string&) override {}
  void ShowBanner() override {}
  void SetBannerVisibility(bool) override {}
  bool IsBannerVisible() override { return false; }
  int GetBannerHeight() override { return 0; }
  void ForceUpdateBannerPos() override {}
  void FetchAppOpen(std::function<void()>) override {}
  bool IsAppOpenAvailable() override { return false; }
  void ShowAppOpen() override {}
};

}  // namespace game
