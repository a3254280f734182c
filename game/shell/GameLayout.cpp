#include "game/shell/GameLayout.h"

#include "engine/scene/Node.h"
#include "engine/ui/Screen.h"

namespace game {
namespace {

constexpr float kLift = 90.0f;

}  // namespace

void GameLayout::Start() {
  const float w = static_cast<float>(engine::Screen::width);
  const float h = static_cast<float>(engine::Screen::height);
  if (w <= 0.0f || h / w <= 16.0f / 9.0f) return;
  // Tall screens fit the canvas by width: it is 1080 × h ÷ w units high. The extra height is measured in
  // those units, not in pixels, so a 1440 × 3120 screen shifts as far as a 1080 × 2340 one.
  const float canvasHeight = 1080.0f * h / w;
  const float c = (canvasHeight - 1920.0f) / 420.0f;
  // Both groups rise alike: lifting the boosters further (120 per 420) closed their gap to the
  // fourth answer on 19.5:9 phones.
  if (Buttons) Buttons->rect().anchoredPosition.y += kLift * c;
  if (Options) Options->rect().anchoredPosition.y += kLift * c;
}

}  // namespace game
