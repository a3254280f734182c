// The look of the top-bar counters in both themes: a pill with the currency's icon on its left end,
// the number, a "+" for currencies the shop sells, and the fame counter's progress bar; plus the
// flying sprites the counters send to their icons.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class CurrencyCounter;
class Theme_CoinAnim;
class Theme_FameAnim;

enum class CounterIcon { Coin, Energy, Fame };

/// The three layers a top-bar counter moves between.
struct CounterLayers {
  engine::Node* hide = nullptr;
  engine::Node* normal = nullptr;
  engine::Node* high = nullptr;

  /// Gives the counter its layers.
  void Wire(CurrencyCounter& counter) const;
};

/// Layers "<name>Hide" (first child of `parent`), "<name>Normal" and "<name>High" (last), stretched over
/// `parent`.
CounterLayers AddCounterLayers(engine::Node& parent, const std::string& name);

/// What AddCounterBody made; the counter component goes on `root`.
struct CounterBody : CounterLayers {
  engine::Node* root = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* number = nullptr;
  /// Coins and energy only.
  engine::Button* plus = nullptr;
  /// Fame only: the bar filled to the progress toward the next level.
  engine::Image* bar = nullptr;

  /// Gives the counter its layers and the icon as the landing point.
  void Wire(CurrencyCounter& counter) const;
};

/// The layers of AddCounterLayers, and the counter object "<name>Panel" at `position` in the normal one.
CounterBody AddCounterBody(engine::Node& parent, const std::string& name, engine::Vec2 position, int themeId,
                           CounterIcon kind);

/// A spinning coin, an energy icon, a fame star, each with its hidden sparkle.
Theme_CoinAnim& AddFlyingCoin(engine::Node& parent);
Theme_CoinAnim& AddFlyingEnergy(engine::Node& parent);
Theme_FameAnim& AddFlyingFame(engine::Node& parent);

/// The level badges "counters/level_<n>", one per player level.
std::vector<std::string> LevelIcons();

}  // namespace game
