// An ad service for the game tests: its rewarded video is ready when the test says so, every rewarded
// video asked for is written down by reward type and every interstitial by placement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdService.h"

struct AdRecording {
  bool videoLoaded = false;
  std::vector<int> rewardedVideos;
  std::vector<std::string> interstitials;
};

class RecordingAds : public game::DesktopAdService {
 public:
  explicit RecordingAds(std::shared_ptr<AdRecording> r) : r_(std::move(r)) {}
  bool IsRewardedVideoLoaded() override { return r_->videoLoaded; }
  void UserChoseToWatchAd(int type) override { r_->rewardedVideos.push_back(type); }
  void ShowInterstitial(const std::string& placement) override { r_->interstitials.push_back(placement); }

 private:
  std::shared_ptr<AdRecording> r_;
};

/// Installs a RecordingAds and returns what it records; the test installs nullptr when done.
inline std::shared_ptr<AdRecording> InstallRecordingAds() {
  auto recording = std::make_shared<AdRecording>();
  game::AdService::Install(std::make_unique<RecordingAds>(recording));
  return recording;
}
