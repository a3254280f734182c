// The offer-wall service as the game sees it: it fetches and shows a wall of offers from other
// companies and reports completed offers as a change of a virtual-currency balance. Its answers
// arrive on the main thread through Events(). The desktop has no offer network: its wall never has
// offers and no balance ever changes.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace game {

/// The service's callback states, with the service's own numbers.
enum class OfferWallState { Ready = 16, GetFail = 17, ShowFail = 18, Start = 19, Finished = 20, FinishedAborted = 21 };

const char* OfferWallStateName(OfferWallState state);

struct CurrencyResponse {
  /// The balance change since the last request; the service's own number, not checked by it.
  double delta = 0.0;
  std::string transactionId;
  std::string currencyId;
  std::string currencyName;
  bool isDefault = false;
};

struct CurrencyError {
  std::string type;
  std::string code;
  std::string message;
};

struct OfferWallEvents {
  /// A state of the wall, with the ad format the service names.
  engine::Event<OfferWallState, const std::string&> adCallback;
  engine::Event<const std::string&> nativeError;
  engine::Event<const CurrencyResponse&> currencySuccess;
  engine::Event<const CurrencyError&> currencyError;
};

class OfferWallService {
 public:
  virtual ~OfferWallService() = default;
  virtual void Initialize(bool logging) = 0;
  virtual void RequestOfferWall() = 0;
  virtual void ShowOfferWall() = 0;
  /// Asks for the balance change without the service's own reward notice.
  virtual void RequestCurrency() = 0;

  static OfferWallEvents& Events();
  static OfferWallService& Current();
  /// Tests install fakes; nullptr restores the desktop service.
  static void Install(std::unique_ptr<OfferWallService> service);
};

/// No offer network: every fetch fails, so the wall's buttons keep their loading look.
class DesktopOfferWallService : public OfferWallService {
 public:
  void Initialize(bool) override {}
  void RequestOfferWall() override;
  void ShowOfferWall() override;
  void RequestCurrency() override {}
};

}  // namespace game
