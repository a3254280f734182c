/*
 * Switches a calendar cell between looks by toggling its nodes and repainting its background. Each
 * element pointer is checked first, so a partly wired cell changes only what it has. SetToday and
 * SetPastDay move away from the built look, and nothing here restores it.
 */
#include "game/daily/DailyReward.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/PlaceholderText.h"
#include "game/shell/DialogLook.h"

namespace game {
namespace {

// Scales the colour but keeps alpha: white at 0.7 becomes an equally opaque grey.
engine::Color Tinted(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

void DailyReward::SetDailyReward(int reward) {
  if (rewardCount) rewardCount->text = FormatText("x{0}", {std::to_string(reward)});
}

void DailyReward::SetToday() {
  if (dayText) dayText->node().SetActive(false);
  if (todayText) todayText->node().SetActive(true);
  PaintBackground(todayImg);
}

void DailyReward::SetPastDay() {
  PaintBackground(Tinted(dayImg, kPastTint));
  if (gou) gou->node().SetActive(true);
  if (coin) coin->color = Tinted(engine::Color::White(), kPastTint);
  if (rewardCount) rewardCount->node().SetActive(false);
}

void DailyReward::PaintBackground(engine::Color color) {
  if (bgImg) PaintRoundedBox(*bgImg, color);
}

}  // namespace game
