// An ad service for the game tests: its rewarded video and interstitial are ready when the test says
// so, every rewarded video shown is written down by the reward type the facade set and every
// interstitial by placement; the test ends a video as the network would.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"

struct AdRecording {
  bool videoLoaded = false;
  bool interstitialLoaded = true;
  std::vector<int> rewardedVideos;
  std::vector<std::string> interstitials;
  std::vector<bool> bannerVisibility;
  int bannersShown = 0;
  bool appOpenAvailable = false;
  int appOpenShown = 0;
};

class RecordingAds : public game::EmptyAdService {
 public:
  explicit RecordingAds(std::shared_ptr<AdRecording> r) : r_(std::move(r)) {}
  bool IsRewardedVideoLoaded() override { return r_->videoLoaded; }
  void ShowRewardedVideo() override { r_->rewardedVideos.push_back(game::AdManager::rewardType); }
  bool IsInterstitialLoaded() override { return r_->interstitialLoaded; }
  void ShowInterstitial(const std::string& placement) override { r_->interstitials.push_back(placement); }
  void ShowBanner() override { ++r_->bannersShown; }
  void SetBannerVisibility(bool visible) override { r_->bannerVisibility.push_back(visible); }
  bool IsAppOpenAvailable() override { return r_->appOpenAvailable; }
  void ShowAppOpen() override { ++r_->appOpenShown; }

 private:
  std::shared_ptr<AdRecording> r_;
};

/// Installs a RecordingAds and returns what it records; the test installs nullptr when done.
inline std::shared_ptr<AdRecording> InstallRecordingAds() {
  auto recording = std::make_shared<AdRecording>();
  game::AdService::Install(std::make_unique<RecordingAds>(recording));
  return recording;
}

/// The network's answers to the video last shown.
inline void FinishVideo() {
  game::AdService::Events().rewardedFinished.Emit();
  game::AdService::Events().rewardedDismissed.Emit();
}
inline void DismissVideo() { game::AdService::Events().rewardedDismissed.Emit(); }
