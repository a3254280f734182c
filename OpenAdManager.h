// Runs the app-open ad: fetches one at start-up and shows it when the loading screen ends.
// Lives for the whole run; a second copy destroys its own object.
#pragma once

#include "engine/scene/Component.h"

namespace game {

class OpenAdManager : public engine::Component {
 public:
  static inline OpenAdManager* single = nullptr;
  /// True once an app-open ad has loaded.
  bool finished = false;

  /// Called once by the loading screen as it finishes.
  void ShowAd();
  void FetchAD();
  /// The service's availability check: sets `finished` when an ad is there.
  bool isAdAvailable();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
