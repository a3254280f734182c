// The tutor's layer of a level screen: the dimming, two highlight frames and the speech bubble (the
// wizard beside a card with the text).
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"
#include "game/tutorial/GuideLayer.h"
#include "game/tutorial/GuideManager.h"

namespace game {
namespace {

constexpr float kBarWidth = 8.0f;
const engine::Color kHighlight = engine::Color::Hex(0xfcf11e);
/// A faint wash of the same colour over what the frame marks.
const engine::Color kGlow = engine::Color::Hex(0xfcf11e, 0.12f);

/// A frame of four bars that follows its rect's size: the tutor sizes it to what it marks.
engine::Image& AddHighlight(engine::Node& parent, const std::string& name) {
  engine::Image& root = AddImage(parent, name, "", {0.0f, 0.0f}, {100.0f, 100.0f}, kGlow);
  struct Bar {
    const char* name;
    engine::Vec2 anchorMin, anchorMax;
    engine::Vec2 size;
  };
  for (const Bar& bar : {Bar{"Top", {0, 1}, {1, 1}, {0, kBarWidth}}, Bar{"Bottom", {0, 0}, {1, 0}, {0, kBarWidth}},
                         Bar{"Left", {0, 0}, {0, 1}, {kBarWidth, 0}}, Bar{"Right", {1, 0}, {1, 1}, {kBarWidth, 0}}}) {
    engine::Image& piece = AddImage(root.node(), bar.name, "", {0.0f, 0.0f}, bar.size, kHighlight);
    piece.node().rect().anchorMin = bar.anchorMin;
    piece.node().rect().anchorMax = bar.anchorMax;
  }
  root.node().SetActive(false);
  return root;
}

}  // namespace

GuideManager& AddGuideManager(engine::Node& canvas, int themeId, LevelControl& control) {
  const GuideLayer layer = AddGuideLayer(canvas, "Guide", DialogLook::ForTheme(themeId));
  auto& guide = layer.root->AddComponent<GuideManager>();
  guide.control = &control;
  guide.guidemask = layer.mask;
  guide.mask13 = &AddHighlight(layer.mask->node(), "Highlight13");
  guide.maskbtn = &AddHighlight(layer.mask->node(), "HighlightBtn");
  // The bubble reads over the frames.
  layer.holder->SetAsLastSibling();
  guide.guideObject = layer.holder;
  guide.guideTips = layer.tips;
  guide.guideText = layer.text;
  return guide;
}

}  // namespace game
