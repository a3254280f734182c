// The category-plan, price and retry experiments, and the device-country test that decides who
// may be entered into experiments at all.
#pragma once

#include <string>

namespace game {

class TestManager {
 public:
  static constexpr const char* kCategoryPlanKey = "CategoryPlanID";
  static constexpr const char* kPriceKey = "PriceTestID";
  static constexpr const char* kRetryKey = "retryTestID";

  /// The ISO country code of the mobile network (lower case as the device reports it), or "unknown".
  static std::string GetISOCountryCode();
  /// The network country equals `code`, ignoring case.
  static bool isTestArea(const std::string& code);
  /// False in the test areas "cn" and "io"; else whether the player is in the category-plan, price,
  /// retry, hint, free-coins or UI experiment.
  static bool isAnyTest();

  // Category plan: groups 0 and 1, reports only.
  static bool hasCategoryPlanTest();
  static int categoryPlanTestId();
  /// English players outside the price and category-plan experiments and outside isAnyTest, one in five.
  static void InitCategoryPlanTest();
  static void Report_CategoryPlanLevelPass(int level);
  static void Report_CategoryPlanAD(const std::string& src);

  // Price: group 1 pays less energy for the classic boosters.
  static bool hasPriceTest();
  static int priceTestId();
  static void InitPriceTest();

  // Retry: groups 0, 1, 2 set the retry price after a failed level.
  static bool hasRetryTest();
  static int retryTestId();
  /// English players outside all three experiments, one in five.
  static void InitRetryTest();
};

}  // namespace game
