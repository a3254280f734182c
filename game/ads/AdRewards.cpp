#include "game/ads/AdRewards.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "game/outcome/FailPanel.h"
#include "game/outcome/GetMoneyPanel.h"
#include "game/outcome/SuccessPanel.h"
#include "game/play/CoinPayment.h"

namespace game {
namespace {

enum class Kind { Nothing, Coins, Energy, Call, Plugged };

struct Reward {
  Kind kind = Kind::Nothing;
  int amount = 0;
  /// Coins: the counter goes back to its normal layer afterwards; energy: the counter is lifted.
  bool b = false;
  /// The payout's name in the design, for plugged and called rewards.
  const char* name = "";
  void (*call)() = nullptr;
};

template <class T>
T& OnScreen(T* single, const char* name) {
  if (!single) throw std::runtime_error(std::string("no ") + name + " on screen");
  return *single;
}

constexpr Reward Coins(int n, bool b) { return {Kind::Coins, n, b}; }
constexpr Reward Energy(int n, bool b) { return {Kind::Energy, n, b}; }
constexpr Reward Plugged(const char* name) { return {Kind::Plugged, 0, false, name}; }
constexpr Reward Call(const char* name, void (*call)()) { return {Kind::Call, 0, false, name, call}; }

const std::array<Reward, AdRewards::kTypeCount> kRewards{{
    Coins(15, true),                                             // 0 shop, first video button
    Energy(20, true),                                            // 1 shop, second video button
    Plugged("DailyBox.OnFinishRewardWithCoin"),                  // 2 daily box, coin button
    Plugged("DailyBox.OnFinishRewardWithCard"),                  // 3 daily box, card button
    Energy(20, false),                                           // 4 game-screen video buttons, success panel, golden box
    Call("GetMoneyPanel.OnAdReward",                             // 5 free-coins panel
         [] { OnScreen(GetMoneyPanel::single, "GetMoneyPanel").OnAdReward(); }),
    Coins(20, true),                                             // 6 alternate success panel
    Call("SuccessPanel.UpdateReward",                            // 7 coin button experiment
         [] { OnScreen(SuccessPanel::single, "SuccessPanel").UpdateReward(); }),
    Coins(20, false),                                            // 8 golden box 20 coins
    Energy(30, false),                                           // 9 golden box 30 energy
    Coins(15, false),                                            // 10 golden box 15 coins
    Call("FailPanel.Relife_New",                                 // 11 failure panel continue
         [] { OnScreen(FailPanel::single, "FailPanel").Relife_New(); }),
    Plugged("DailyPanel.DoubleDailyReward"),                     // 12 daily panel, double reward
    Coins(15, true),                                             // 13 AdIcon of the alternate game
    Plugged("CategoryUnlockPanel.OnADReward"),                   // 14 category unlock panel
}};

struct PlugEntry {
  int id;
  std::function<void()> payout;
};

std::array<std::vector<PlugEntry>, AdRewards::kTypeCount>& Plugs() {
  static std::array<std::vector<PlugEntry>, AdRewards::kTypeCount> plugs;
  return plugs;
}

bool Known(int type) { return type >= 0 && type < AdRewards::kTypeCount; }

}  // namespace

void AdRewards::Pay(int type) {
  if (Known(type) && !Plugs()[static_cast<size_t>(type)].empty()) {
    // Copied: the payout may close its panel and so pull its own plug.
    const std::function<void()> payout = Plugs()[static_cast<size_t>(type)].back().payout;
    payout();
    return;
  }
  const Reward reward = Known(type) ? kRewards[static_cast<size_t>(type)] : Reward{};
  switch (reward.kind) {
    case Kind::Coins:
      GainCoins(reward.amount, reward.b);
      return;
    case Kind::Energy:
      GainEnergy(reward.amount, reward.b);
      return;
    case Kind::Call:
      reward.call();
      return;
    case Kind::Plugged:
      engine::Log::Info("reward type " + std::to_string(type) + " (" + reward.name + ") is not in this build: nothing paid");
      return;
    case Kind::Nothing:
      engine::Log::Warning("unknown reward type " + std::to_string(type) + ": nothing paid");
      return;
  }
}

engine::Subscription AdRewards::Plug(int type, std::function<void()> payout) {
  if (!Known(type) || !payout) return {};
  static int nextId = 1;
  const int id = nextId++;
  Plugs()[static_cast<size_t>(type)].push_back({id, std::move(payout)});
  return engine::Subscription([type, id] {
    std::erase_if(Plugs()[static_cast<size_t>(type)], [id](const PlugEntry& e) { return e.id == id; });
  });
}

std::string AdRewards::Describe(int type) {
  if (!Known(type)) return "nothing";
  const Reward& reward = kRewards[static_cast<size_t>(type)];
  switch (reward.kind) {
    case Kind::Coins:
      return "coins " + std::to_string(reward.amount);
    case Kind::Energy:
      return "energy " + std::to_string(reward.amount);
    case Kind::Call:
    case Kind::Plugged:
      return reward.name;
    case Kind::Nothing:
      break;
  }
  return "nothing";
}

}  // namespace game
