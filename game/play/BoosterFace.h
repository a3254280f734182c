// The look of a booster button on either level screen: a rounded secondary button with its label in
// the upper half and the price line (icon and price) under it, or the label centred beside the item
// badge on its corner; and the grey veil of its spent look.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "game/shell/DialogLook.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ButtonColor;

inline constexpr engine::Vec2 kBoosterSize{300.0f, 130.0f};
/// Centre to centre, so every row of the band keeps the same gaps.
inline constexpr float kBoosterSpacing = 340.0f;

/// Draws a price icon `size` wide centred at `pos` under `parent`.
using PriceIcon = engine::Node& (*)(engine::Node& parent, engine::Vec2 pos, float size);

/// The parts a booster component is wired to.
struct BoosterFace {
  /// The button's object, which takes the booster component.
  engine::Node* node = nullptr;
  engine::Button* button = nullptr;
  ButtonColor* color = nullptr;
  engine::Node* corn = nullptr;
  engine::Text* nums = nullptr;
  engine::Node* priceObj = nullptr;
  engine::Text* priceText = nullptr;
  engine::Node* label = nullptr;
};

/// Places a booster's label: in the upper half above the price line, or centred and clear of the
/// item badge when the badge shows instead.
void PlaceBoosterLabel(engine::Node& label, bool besideBadge);

/// A booster button at `x` of the band `buttons`.
BoosterFace AddBoosterFace(engine::Node& buttons, const char* name, const std::string& label, float x,
                           PriceIcon icon, const DialogLook& look);

/// The button with its component `Booster` (a BoosterBtn) wired to it.
template <class Booster>
Booster& AddBooster(engine::Node& buttons, const char* name, const std::string& label, float x, PriceIcon icon,
                    const DialogLook& look) {
  const BoosterFace face = AddBoosterFace(buttons, name, label, x, icon, look);
  auto& booster = face.node->AddComponent<Booster>();
  booster.button = face.button;
  booster.color = face.color;
  booster.corn = face.corn;
  booster.nums = face.nums;
  booster.priceObj = face.priceObj;
  booster.priceText = face.priceText;
  booster.label = face.label;
  return booster;
}

}  // namespace game
