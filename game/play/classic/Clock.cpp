#include "game/play/classic/Clock.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CanvasScale.h"

namespace game {
namespace {

constexpr int kAlarmBelow = 6;
constexpr float kPulseScale = 1.5f;
constexpr float kPulseHalf = 0.15f;
constexpr float kDesignWidth = 1080.0f;
constexpr float kWideFactor = 1.05f;
constexpr float kWideX = -0.23f;

}  // namespace

void Clock::Start() {
  const bool classicLevel = GameControl::single && !NewGameControl::single;
  if (classicLevel && CanvasScale::canvasWidth > kWideFactor * kDesignWidth) {
    node().rect().anchoredPosition.x = kWideX * CanvasScale::canvasWidth;
    // The progress chip stood where the clock goes: it moves on to the clock's left.
    if (engine::Text* progress = GameControl::single->questionJindu) {
      if (engine::Node* chip = progress->node().parent()) {
        const float gap = 20.0f;
        chip->rect().anchoredPosition.x = node().rect().anchoredPosition.x - node().Size().x / 2.0f - gap - chip->Size().x / 2.0f;
      }
    }
  }
}

void Clock::SetClock(int t) {
  if (!text) return;
  text->text = std::to_string(t);
  if (!normalOutline_) normalOutline_ = text->outlines[0];
  if (t >= kAlarmBelow) {
    text->color = engine::Color::White();
    text->outlines[0] = *normalOutline_;
    return;
  }
  text->color = {1, 0, 0, 1};
  // Red on the blue face reads at 1.3 : 1; a solid near-black rim gives the digits 5 : 1.
  text->outlines[0] = {true, engine::Color::Hex(0x0a0a0a), {4.0f, -4.0f}};
  // A new second's pulse replaces the last one's, so a late tick never leaves the number enlarged.
  pulse_.Kill();
  engine::Node& number = text->node();
  pulse_ = engine::Tweens::Scale(number, kPulseScale, kPulseHalf).OnComplete([this, t, &number] {
    if (t != 0) AudioManager::Play(&AudioManager::clarm);
    pulse_ = engine::Tweens::Scale(number, 1.0f, kPulseHalf);
  });
}

void Clock::MoveUnder(engine::Node* container) {
  if (container && node().parent() != container) node().SetParent(*container);
}

}  // namespace game
