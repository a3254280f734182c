// What the coin, energy and fame counters share: the three drawing layers they move between, the
// ten-step label count, the burst of flying sprites, the level clock held still around a reward, the
// shop behind the "+" button and the placement on wide canvases.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/seq/Sequence.h"
#include "game/outcome/Theme_CoinAnim.h"
#include "game/shell/PanelCatalogue.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace game {

class LevelControl;

class CurrencyCounter : public engine::Component {
 public:
  static constexpr int kCountSteps = 10;
  static constexpr int kBurstCoins = 10;
  static constexpr float kFirstFlight = 0.8f;
  static constexpr float kFlightStep = 0.1f;

  /// The ordinary place in the top bar, above open panels, behind panels.
  engine::Node* normalSorting = nullptr;
  engine::Node* highSorting = nullptr;
  engine::Node* hideSorting = nullptr;
  /// Where flying sprites land: the counter's icon.
  engine::Node* endPoint = nullptr;

  /// Whether the dialog registered under `id` is on screen.
  static bool Showing(PanelId id);

  /// Virtual for the coin counter, which logs its moves behind and above the panels.
  virtual void SetHideSorting() { MoveUnder(hideSorting); }
  void SetNormalSorting() { MoveUnder(normalSorting); }
  virtual void SetHighSorting() { MoveUnder(highSorting); }

 protected:
  /// A label count from `from` to `to` in kCountSteps steps.
  struct LabelCount {
    float from = 0.0f;
    float to = 0.0f;
    /// Scaled seconds before the first step.
    double delay = 0.0;
    /// Unscaled seconds before each step, and once more before `finish`.
    double interval = 0.1;
    std::function<void(float)> show;
    /// Asked before each step: true stops the count at once, leaving the label as it is.
    std::function<bool()> superseded;
    std::function<void()> finish;
  };
  static engine::Sequence CountLabel(LabelCount count);
  /// Starts a count of `label` in whole numbers from `from` to `to`, timed and ended as LabelCount says.
  void CountWholeNumbers(engine::Text* label, int from, int to, double delay, double interval,
                         std::function<void()> finish, std::function<bool()> superseded = nullptr);

  /// Re-parents the counter (keeping its local place) when it is not there yet.
  void MoveUnder(engine::Node* layer);
  /// `count` sprites made under the counter at the world position `start`, each aimed at endPoint with
  /// a flight of kFirstFlight + kFlightStep × k seconds.
  std::vector<Theme_CoinAnim*> Burst(const CoinMaker& maker, int count, engine::Vec2 start);
  /// On a canvas wider than the design by more than 5 %: local x := fraction × canvas width.
  void PlaceOnWideCanvas(float fraction);
  /// Coins and fame stay put in the alternate level and where the daily panel lives.
  static bool KeepsDesignPlace();

  /// Holds a running level's clock still.
  static void PauseLevel(LevelControl* level);
  /// Lets a running level's clock go on, unless the shop is on screen.
  static void ResumeLevel(LevelControl* level);

  /// Click sound and the shop.
  static void OpenShop();
  void BindShopButton(engine::Button& button, std::function<void()> open);

 private:
  engine::Subscription shopClick_;
};

}  // namespace game
