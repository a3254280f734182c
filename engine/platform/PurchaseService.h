// The platform's in-app store: buys one product by its store id and says how the purchase ended. The
// game keeps its own catalogue of products and credits what a completed purchase names.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class PurchaseResult {
  Completed,
  /// No store on this platform, or the product is not sold: nothing was charged.
  NotAvailable,
  Cancelled,
  Failed,
};

class PurchaseService {
 public:
  using Done = std::function<void(PurchaseResult)>;

  virtual ~PurchaseService() = default;
  /// Whether purchases can be made at all (the shop greys its buy buttons otherwise).
  virtual bool IsAvailable() = 0;
  /// The price of `productId` as the store shows it to this player (currency and format are the
  /// store's); empty when the store does not sell it.
  virtual std::string PriceOf(const std::string& productId) {
    (void)productId;
    return {};
  }
  /// Asks to buy `productId`; `done` runs on the main thread once the store has answered, at once or later.
  virtual void Purchase(const std::string& productId, Done done) = 0;
};

}  // namespace engine
