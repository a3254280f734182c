/*
 * Shows the hearts left, or the time to the next one, and builds that counter. Nothing notifies it
 * of changes: Update reads the state each frame and rewrites both the label and the heart's
 * colour, so the two cannot disagree.
 */
#include "game/outcome/RelifePanel.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/outcome/CounterLook.h"
#include "game/outcome/HeartShape.h"
#include "game/play/classic/TimeFormat.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ThemePalette.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr float kWideX = 0.27f;
constexpr engine::Vec2 kSize{230.0f, 96.0f};

}  // namespace

int RelifePanel::relife() { return GameCommon::single ? GameCommon::single->relife() : 0; }

int RelifePanel::maxrelife() { return GameCommon::maxrelife(); }

void RelifePanel::Awake() { single = this; }

void RelifePanel::OnDestroy() {
  // Cleared only if it still points here, so a panel that has registered since keeps its place.
  if (single == this) single = nullptr;
}

void RelifePanel::Start() { PlaceOnWideCanvas(kWideX); }

void RelifePanel::Update() {
  const int hearts = relife();
  if (hearts <= 0) {
    // The wait still to come is the full span less what the state holder has counted; with no
    // holder the full span is shown.
    const int left = GameCommon::relifeTimeSpan() - (GameCommon::single ? GameCommon::single->CountRelifeTime() : 0);
    if (relifeTime) relifeTime->text = TimeFormat::FormatMinuteBase(left);
  } else if (relifeTime) {
    relifeTime->text = std::to_string(hearts) + "/" + std::to_string(maxrelife());
  }
  if (heartImg) PaintHeart(*heartImg, hearts <= 0 ? greyHeart : redHeart);
}

RelifePanel& AddRelifePanel(engine::Node& parent, engine::Vec2 position, int themeId) {
  // The counter is built inside the normal layer, and the layers are wired to the panel last, once
  // its widgets exist.
  const CounterLayers layers = AddCounterLayers(parent, "Relife");

  engine::Node& counter = layers.normal->AddChild("RelifePanel");
  counter.rect().anchoredPosition = position;
  counter.rect().sizeDelta = kSize;
  // A pill behind the number, the heart overlapping its left end.
  AddRoundedBox(counter, "Pill", {18.0f, 0.0f}, {kSize.x - 36.0f, 72.0f}, 36.0f,
                Palette(themeId).chip);

  auto& panel = counter.AddComponent<RelifePanel>();
  // Starts red; the next Update paints it to match the hearts.
  panel.heartImg = &AddHeartShape(counter, "Heart", {-kSize.x / 2 + 44.0f, 0.0f}, 88.0f, panel.redHeart);

  engine::Node& label = counter.AddChild("Time");
  label.rect().anchoredPosition = {36.0f, 0.0f};
  label.rect().sizeDelta = {140.0f, 72.0f};
  auto& text = label.AddComponent<engine::Text>();
  text.fontSize = 44;
  text.bold = true;
  text.wrap = false;
  text.color = Palette(themeId).onChip;
  text.raycastTarget = false;
  panel.relifeTime = &text;

  layers.Wire(panel);
  return panel;
}

}  // namespace game
