/*
 * Asks the ad service for an app-open ad at start and shows one on request when the player's state
 * allows it. The finished flag is set by the fetch callback or by a successful availability check.
 */
#include "game/ads/OpenAdManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/RunSingleton.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdService.h"
#include "game/state/GameCommon.h"

namespace game {

void OpenAdManager::Awake() {
  if (!engine::KeepFirstInstance(this, single)) return;
}

void OpenAdManager::Start() {
  if (single == this) FetchAD();
}

void OpenAdManager::OnDestroy() {
  if (single == this) single = nullptr;
}

void OpenAdManager::FetchAD() {
  // The fetch may complete after this component is destroyed; the handle then yields null and the
  // callback does nothing.
  engine::Handle<OpenAdManager> self(this);
  AdService::Current().FetchAppOpen([self] {
    if (auto* m = self.Get()) m->finished = true;
  });
}

bool OpenAdManager::isAdAvailable() {
  if (AdService::Current().IsAppOpenAvailable()) {
    finished = true;
    engine::Log::Debug("OpenAd loaded success");
    return true;
  }
  engine::Log::Debug("OpenAd loaded failed");
  return false;
}

void OpenAdManager::ShowAd() {
  // Level 6 is the first at which the ad can appear.
  if (AdManager::AdsRemoved() || GameCommon::level() <= 5) return;
  if (AdService::Current().IsAppOpenAvailable()) AdService::Current().ShowAppOpen();
}

}  // namespace game
