// The energy counter of the top bar: shows the stored energy, credits energy with a burst of ten
// flying energy icons and takes energy away with a count down. Energy never refills by itself.
// One per scene; `single` is the newest.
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

class EnergyPanel : public CurrencyCounter {
 public:
  static constexpr double kAddDelay = 1.75;
  static constexpr double kAddInterval = 0.1;
  static constexpr double kSpendInterval = 0.05;
  static constexpr double kFlyInSeconds = 2.75;
  static constexpr float kWideX = 0.02f;

  static inline EnergyPanel* single = nullptr;

  engine::Text* engText = nullptr;
  /// Makes one flying energy icon.
  CoinMaker energyImg;

  /// Stores energy + count, then plays the fly-in; `hide` true lifts the counter above the panels for
  /// the animation and puts it back on its normal layer afterwards.
  void AddEnergy(int count, bool hide);
  /// Counts the label down and stores energy − coast. No affordability test: callers test.
  void SpendEnergy(int coast);
  /// The label := the stored energy.
  void UpdateEnergy();
  void SetEngine() { UpdateEnergy(); }
  /// Click sound and the shop (the "+" button).
  void OpenShopPanel();
  void SetShopButton(engine::Button& button);

  void SetNormal() { SetNormalSorting(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Sequence GetEnergyAnim(int count, bool hide);
  /// Counts the label from `from` to `to`, then shows the stored energy.
  void AddAnim(int from, int to, double delay, double interval);
};

/// A finished energy counter at `position` of `parent` (pill, bolt icon, energy, "+" to the shop) in
/// the look of theme `themeId`, with its layers "EnergyHide", "EnergyNormal" and "EnergyHigh" added to
/// `parent` as for AddCoinPanel; move the high layer last once the screen is built.
EnergyPanel& AddEnergyPanel(engine::Node& parent, engine::Vec2 position, int themeId);

}  // namespace game
