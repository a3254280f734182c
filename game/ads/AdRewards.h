// What a rewarded video pays once it has been watched to its end, by reward type 0–14 (the number a
// panel asks the ad facade with). Coin and energy rewards credit through the counters; the others
// call the panel that asked. A panel built elsewhere plugs its payout in while it lives.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace game {

class AdRewards {
 public:
  static constexpr int kTypeCount = 15;

  /// Pays the reward of `type` once. An unknown type, or a plugged type with no plug in, pays nothing
  /// and says so in the log. A payout that fails throws; the ad facade catches and logs it.
  static void Pay(int type);

  /// Plugs in the payout of `type` (the daily box's 2 and 3, the daily panel's 12, the category
  /// unlock's 14, or any type a test wants to watch) for as long as the returned subscription
  /// lives; the latest live plug pays. Keep the subscription as a member of the panel.
  [[nodiscard]] static engine::Subscription Plug(int type, std::function<void()> payout);

  /// The table's name for what `type` pays: "coins 15", "energy 20", "FailPanel.Relife_New", "nothing".
  static std::string Describe(int type);
};

}  // namespace game
