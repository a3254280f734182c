/*
 * Checks that the desktop store sells nothing and reports this through the callback.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/DesktopPurchaseService.h"

namespace {

TEST(DesktopPurchaseService, SellsNothingAndSaysSoAtOnce) {
  engine::DesktopPurchaseService store;
  EXPECT_FALSE(store.IsAvailable());
  std::optional<engine::PurchaseResult> result;
  store.Purchase("app.quizzaro.coins100", [&](engine::PurchaseResult r) { result = r; });
  // The result must be set before Purchase returns, without a frame.
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, engine::PurchaseResult::NotAvailable);
}

}  // namespace
