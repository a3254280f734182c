/*
 * Holds the machinery the counters share. CountWholeNumbers packs its arguments into a LabelCount
 * and starts CountLabel as a sequence, which reports back through the show, superseded and finish
 * callbacks. Absent layers, levels, labels and sprite makers are skipped, so these helpers can be
 * called on a partly wired counter.
 */
#include "game/outcome/CurrencyCounter.h"

#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/play/LevelControl.h"
#include "game/play/alternate/NewGameControl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CanvasScale.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelManager.h"

namespace game {
namespace {

constexpr float kDesignWidth = 1080.0f;
// The limit works out at 1080 × 1.05 = 1134 units of canvas width.
constexpr float kWideFactor = 1.05f;

}  // namespace

bool CurrencyCounter::Showing(PanelId id) {
  // A dialog that is not registered counts as not showing.
  const Panel* panel = PanelCatalogue::Find(id);
  return panel && panel->node().activeInHierarchy();
}

engine::Sequence CurrencyCounter::CountLabel(LabelCount count) {
  const float step = (count.to - count.from) / kCountSteps;
  float value = count.from;
  co_await engine::Wait(count.delay);
  for (int i = 0; i < kCountSteps; ++i) {
    co_await engine::WaitRealtime(count.interval);
    // Stopping here also skips `finish`, so an overtaken count cannot write its own ending to the
    // label.
    if (count.superseded && count.superseded()) co_return;
    value += step;
    // Float steps may fall just short of the end; truncating would then show one less.
    if (std::fabs(value - count.to) < 1.0f) value = count.to + 0.01f;
    if (count.show) count.show(value);
  }
  co_await engine::WaitRealtime(count.interval);
  if (count.finish) count.finish();
}

void CurrencyCounter::CountWholeNumbers(engine::Text* label, int from, int to, double delay, double interval,
                                        std::function<void()> finish, std::function<bool()> superseded) {
  LabelCount count;
  count.from = static_cast<float>(from);
  count.to = static_cast<float>(to);
  count.delay = delay;
  count.interval = interval;
  count.show = [label](float value) {
    if (label) label->text = std::to_string(static_cast<int>(value));
  };
  count.superseded = std::move(superseded);
  count.finish = std::move(finish);
  StartSequence(CountLabel(std::move(count)));
}

void CurrencyCounter::MoveUnder(engine::Node* layer) {
  if (layer && node().parent() != layer) node().SetParent(*layer);
}

std::vector<Theme_CoinAnim*> CurrencyCounter::Burst(const CoinMaker& maker, int count, engine::Vec2 start) {
  std::vector<Theme_CoinAnim*> sprites;
  if (!maker) return sprites;
  for (int k = 0; k < count; ++k) {
    Theme_CoinAnim& sprite = maker(node());
    sprite.node().SetWorldPosition(start);
    sprite.target = endPoint ? endPoint : &node();
    // Ten sprites fly for 0.8 to 1.7 s, so the last lands just before a count delayed by 1.75 s
    // begins.
    sprite.delay = kFirstFlight + kFlightStep * static_cast<float>(k);
    sprites.push_back(&sprite);
  }
  return sprites;
}

void CurrencyCounter::PlaceOnWideCanvas(float fraction) {
  const float width = CanvasScale::canvasWidth;
  // A canvas 1200 wide with a fraction of -0.23 puts the counter at x = -276; y is left alone.
  if (width / kDesignWidth > kWideFactor) node().rect().anchoredPosition.x = fraction * width;
}

bool CurrencyCounter::KeepsDesignPlace() {
  return NewGameControl::single != nullptr || PanelCatalogue::Find(PanelId::dailyPanel) != nullptr;
}

void CurrencyCounter::PauseLevel(LevelControl* level) {
  if (level && level->isStart) level->timePause(true);
}

void CurrencyCounter::ResumeLevel(LevelControl* level) {
  if (level && level->isStart && !Showing(PanelId::shopPanel)) level->timePause(false);
}

void CurrencyCounter::OpenShop() {
  AudioManager::Play(&AudioManager::click);
  if (PanelManager::single) PanelManager::single->OpenShopPanel();
}

void CurrencyCounter::BindShopButton(engine::Button& button, std::function<void()> open) {
  // One subscription is kept per counter, so binding another button replaces the stored one.
  shopClick_ = button.onClick.Subscribe(std::move(open));
}

}  // namespace game
