// The coin counter of the top bar: shows the stored coin total, credits coins with a burst of ten
// flying coins and takes coins away with a count down. Every coin change with an on-screen effect goes
// through it; the total is stored before anything animates. One per scene; `single` is the newest.
#pragma once

#include "engine/core/Math.h"
#include "game/outcome/CurrencyCounter.h"
#include "game/outcome/Theme_CoinAnim.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class CoinPanel : public CurrencyCounter {
 public:
  static constexpr double kAddDelay = 1.75;
  static constexpr double kAddInterval = 0.1;
  static constexpr double kSpendInterval = 0.05;
  /// How long a coin reward keeps the counter lifted and the level clock still.
  static constexpr double kFlyInSeconds = 2.75;
  static constexpr float kWideX = -0.23f;

  static inline CoinPanel* single = nullptr;

  engine::Text* cointext = nullptr;
  /// Makes one flying coin.
  CoinMaker coinimg;

  /// Stores total + count at once, then plays the fly-in; `normalSort` false keeps the counter on the
  /// high layer afterwards.
  void AddCoin_New(int count, bool normalSort);
  /// Stores total − coast and counts the label down. No affordability test: callers test.
  void SpendCoin(int coast);
  /// The label := the stored total.
  void UpdateCoin();
  /// Click sound and the shop (the "+" button).
  void OpenShopPanel();
  void SetShopButton(engine::Button& button);

  /// Logs "Hide".
  void SetHideSorting() override;
  /// Logs "Where".
  void SetHighSorting() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence GetCoinAnim_New(int count, bool normalSort);
  /// The label counts from what it shows to the stored total; a newer change stops it.
  void AddAnim(double delay, double interval);
  int ShownCoins() const;
};

/// A finished coin counter at `position` of `parent` (pill, coin icon, total, "+" to the shop) in the
/// look of theme `themeId`, with its three layers added to `parent` as stretched siblings: "CoinHide",
/// "CoinNormal" (holding the counter) and "CoinHigh". Panels added to `parent` later draw above the
/// high layer: move it last once the screen is built (`coins.highSorting->SetAsLastSibling()`).
CoinPanel& AddCoinPanel(engine::Node& parent, engine::Vec2 position, int themeId);

}  // namespace game
