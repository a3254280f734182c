/*
 * Connects the offer-wall service's events to the game for the whole run. A Ready callback sets
 * the shared isReady flag, which the buttons read; showing the wall or an aborted finish clears
 * it. Balance requests go out shortly after start and whenever the app regains focus, and their
 * answers come back through currencySuccess, where CoinsFor decides how many coins are credited.
 * Subscribing in Awake precedes the first request in Start, so no answer is missed.
 */
#include "game/ads/OfferWallAD.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/RunSingleton.h"
#include "game/play/CoinPayment.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {
std::string Flag(bool b) { return b ? "True" : "False"; }
}  // namespace

void OfferWallAD::Awake() {
  // A second copy must stop before subscribing, or one balance change would be credited twice.
  if (!engine::KeepFirstInstance(this, single)) return;
  OfferWallEvents& events = OfferWallService::Events();
  callback_ = events.adCallback.Subscribe([](OfferWallState state, const std::string& format) { AdCallBack(state, format); });
  nativeError_ = events.nativeError.Subscribe([](const std::string& message) { engine::Log::Warning("message : " + message); });
  success_ = events.currencySuccess.Subscribe([](const CurrencyResponse& r) { OnCurrencySuccess(r); });
  error_ = events.currencyError.Subscribe([](const CurrencyError& e) { OnCurrencyError(e); });
}

void OfferWallAD::Start() {
  if (single != this) return;
  OfferWallService::Current().Initialize(true);
  Invoke("RequestReward", kFirstRequestDelay, [] { RequestReward(); });
}

void OfferWallAD::OnDisable() { nativeError_.Cancel(); }

void OfferWallAD::OnDestroy() {
  if (single == this) single = nullptr;
}

// Regaining focus is a moment when offers may have been completed outside the game, so the balance
// is asked for again, and a wall too if none is ready.
void OfferWallAD::OnApplicationFocus(bool focused) {
  if (!focused || single != this) return;
  RequestReward();
  if (!isReady) RequestOfferWall();
}

void OfferWallAD::RequestOfferWall() { OfferWallService::Current().RequestOfferWall(); }

void OfferWallAD::ShowOfferWall() {
  // Cleared before the call because a service may answer from inside it, as the desktop one does;
  // clearing afterwards could wipe out a Ready.
  isReady = false;
  OfferWallService::Current().ShowOfferWall();
}

void OfferWallAD::RequestReward() {
  engine::Log::Debug("request reward");
  OfferWallService::Current().RequestCurrency();
}

void OfferWallAD::AdCallBack(OfferWallState state, const std::string& format) {
  engine::Log::Debug(std::string("AdCallBack : ") + OfferWallStateName(state) + " format : " + format);
  if (state == OfferWallState::Ready) {
    isReady = true;
    engine::Log::Debug("Offer Wall Ready");
  } else if (state == OfferWallState::FinishedAborted) {
    isReady = false;
    RequestOfferWall();
  }
}

// The test is written as !(delta > 0.0) so that a NaN, which fails every comparison, is turned
// away together with zero and negative changes.
int OfferWallAD::CoinsFor(double delta, int total) {
  // The service's number is taken on trust by nobody: only a whole number of coins that the stored
  // total can still hold is credited.
  if (!(delta > 0.0) || !std::isfinite(delta)) return 0;
  // Fractions are dropped: 2.9 gives 2 coins, and 0.5 gives 0 and is refused below.
  const double whole = std::floor(delta);
  // Working in double keeps the subtraction and comparison free of integer overflow. A total of
  // 2147483640 leaves room for 7: a change of 7 is credited whole, one of 8 not at all. A negative
  // total counts as 0, so the room never exceeds what the final cast to int can hold.
  const double room = static_cast<double>(std::numeric_limits<int32_t>::max()) - std::max(total, 0);
  if (whole < 1.0 || whole > room) return 0;
  return static_cast<int>(whole);
}

void OfferWallAD::OnCurrencySuccess(const CurrencyResponse& r) {
  engine::Log::Debug(">> On Success Response");
  engine::Log::Debug("Delta of coins: " + std::to_string(r.delta) + ". Transaction ID: " + r.transactionId +
                     ".\nCurreny ID: " + r.currencyId + ". Currency Name: " + r.currencyName +
                     ". Is the default currency?: " + Flag(r.isDefault));
  const int coins = CoinsFor(r.delta, GameCommon::totalCoin());
  if (coins == 0) {
    // Zero coins has two causes: no positive change, which passes quietly, and a positive one that
    // was refused, which is logged.
    if (r.delta > 0.0) engine::Log::Warning("offer-wall credit " + std::to_string(r.delta) + " not taken: the coin total cannot hold it");
    return;
  }
  // With the coin fly-in when a coin counter is on screen, else straight into the store.
  GainCoins(coins, true);
}

void OfferWallAD::OnCurrencyError(const CurrencyError& e) {
  engine::Log::Warning("Delta of coins request failed.\nError Type: " + e.type + "\nError Code: " + e.code +
                       "\nError Message: " + e.message);
}

}  // namespace game
