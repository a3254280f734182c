/*
 * Links the panels that request ads, the installed AdService and the reward table. A video request
 * stores its reward type in a static, and the finished event later reads it back to pay. Dismiss
 * and load events instead refresh the video buttons. Interstitials and the banner pass the no-ads
 * check first, while rewarded videos do not.
 */
#include "game/ads/AdManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/RunSingleton.h"
#include "game/ads/AdIcon.h"
#include "game/ads/AdRewards.h"
#include "game/ads/AdService.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExperimentReports.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

void AdManager::Awake() {
  // A duplicate must stop before subscribing, or one finished video would be paid twice.
  if (!engine::KeepFirstInstance(this, instance)) return;
  AdEvents& events = AdService::Events();
  finished_ = events.rewardedFinished.Subscribe([this] { OnVideoEnd(); });
  dismissed_ = events.rewardedDismissed.Subscribe([this] { OnVideoDismiss(); });
  loaded_ = events.rewardedLoaded.Subscribe([this] { OnVideoLoaded(); });
}

void AdManager::Start() {
  if (instance == this) RequestBanner();
}

void AdManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

bool AdManager::AdsRemoved() { return MPlayerPrefs::GetInt(kAdForFree) == 1; }

bool AdManager::rewardedAdIsLoaded() { return AdService::Current().IsRewardedVideoLoaded(); }

bool AdManager::interAdIsLoaded() { return AdService::Current().IsInterstitialLoaded(); }

void AdManager::UserChoseToWatchAd(int type) {
  if (!rewardedAdIsLoaded()) return;
  // Set before the show call, because OnVideoEnd reads it and a service may report the end from
  // within that call.
  rewardType = type;
  AdService::Current().ShowRewardedVideo();
  GameCommon::AddTotalAdsCount(1);
  AnalyticsMsg::Report_VideoAdsShow();
  AnalyticsMsg::Report_VideoAdsByLevel(GameCommon::level());
  ExperimentReports::VideoShown();
}

void AdManager::ShowInterAd(const std::string& src) {
  engine::Log::Debug("ShowInterAd");
  // The saved flag is read on each request, so a no-ads purchase takes effect at the next one
  // without a restart.
  if (AdsRemoved() || !interAdIsLoaded()) return;
  AdService::Current().ShowInterstitial(src);
  InterAdFirstShow = true;
  GameCommon::AddTotalAdsCount(1);
  ExperimentReports::InterstitialShown(src);
  AnalyticsMsg::Report_FullAdsShow();
  AnalyticsMsg::Report_FullAdsByLevel(GameCommon::level());
}

void AdManager::RequestBanner() {
  if (AdsRemoved()) return;
  AdService::Current().SetBannerVisibility(true);
  AnalyticsMsg::Report_BannerAD();
}

void AdManager::RemoveBannerForever() {
  AdService::Current().SetBannerVisibility(false);
  MPlayerPrefs::SetInt(kAdForFree, 1);
}

void AdManager::OnVideoEnd() {
  engine::Log::Debug("# On Video End #");
  engine::Log::Debug("reward type " + std::to_string(rewardType) + ": " + AdRewards::Describe(rewardType));
  // A payout can throw, for example when FailPanel is no longer on screen for type 11. Catching it
  // here keeps the exception from travelling back through the event into the service.
  try {
    AdRewards::Pay(rewardType);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
  }
}

void AdManager::OnVideoDismiss() {
  engine::Log::Debug("# On Video Dismiss #");
  try {
    RefreshVideoButtons(false);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("On Dismiss something wrong!!! : ") + e.what());
  }
}

void AdManager::OnVideoLoaded() {
  engine::Log::Debug("# On Video Loaded #");
  RefreshVideoButtons(true);
}

void AdManager::RefreshVideoButtons(bool hasAd) {
  if (ShoppingPanel::single) ShoppingPanel::single->UpdateBtn();
  // The flag belongs to the level screens' icon, so it changes only while one of them exists. It
  // is set before the event goes out, so listeners that read it see the new state.
  if (GameControl::single || NewGameControl::single) AdIcon::hasAd = hasAd;
  videoStateChanged.Emit();
}

void AskInterstitial(const std::string& placement) {
  // Read once so that both reports agree; ShowInterAd makes its own check. The reports come before
  // the show, so the run's first interstitial is not counted as one after the first show.
  const bool loaded = AdManager::interAdIsLoaded();
  AnalyticsMsg::Report_FullAdsIsReady(loaded);
  if (AdManager::InterAdFirstShow) AnalyticsMsg::Report_FullAdsIsReadyAfterFirstShow(loaded);
  AdManager::ShowInterAd(placement);
}

}  // namespace game
