// Drives the offer wall and turns completed offers into coins. Lives for the whole run; a second copy
// destroys its own object.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ads/OfferWallService.h"

namespace game {

class OfferWallAD : public engine::Component {
 public:
  /// Seconds after start-up before the first balance request.
  static constexpr double kFirstRequestDelay = 0.1;

  static inline OfferWallAD* single = nullptr;
  /// A wall has been fetched and can be shown.
  static inline bool isReady = false;

  static void RequestOfferWall();
  static void ShowOfferWall();
  static void RequestReward();
  static void AdCallBack(OfferWallState state, const std::string& format);
  /// The coins a balance change of `delta` brings to a stored total of `total`: its integer part, or
  /// nothing for a change of 0 or less, not a number, or one the total cannot hold.
  static int CoinsFor(double delta, int total);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

 private:
  static void OnCurrencySuccess(const CurrencyResponse& response);
  static void OnCurrencyError(const CurrencyError& error);
  engine::Subscription callback_, nativeError_, success_, error_;
};

}  // namespace game
