// The tutor's layer of a level screen: the dimming, two highlight frames and the speech bubble (the
// wizard beside a card with the text).
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/classic/LevelPieces.h"
#include "game/play/classic/Tips.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"
#include "game/tutorial/GuideManager.h"

namespace game {
namespace {

constexpr engine::Vec2 kBubbleSize{1000.0f, 260.0f};
constexpr float kHeadSize = 200.0f;
constexpr float kHeadX = -400.0f;
constexpr engine::Vec2 kCardSize{760.0f, 260.0f};
constexpr float kCardX = 110.0f;
/// How far head and card slide in from when the bubble shows.
constexpr float kSlide = 110.0f;
constexpr float kBarWidth = 8.0f;
constexpr int kFontSize = 46;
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
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = AddStretched(canvas, "Guide");
  auto& guide = root.AddComponent<GuideManager>();
  guide.control = &control;

  engine::Image& mask = AddImage(root, "Mask", "", {0.0f, 0.0f}, {0.0f, 0.0f}, engine::Color::Clear());
  mask.node().rect().Stretch();
  // The dimming takes every tap, so only what is lifted above it can be pressed.
  mask.raycastTarget = true;
  mask.node().SetActive(false);
  guide.guidemask = &mask;
  guide.mask13 = &AddHighlight(mask.node(), "Highlight13");
  guide.maskbtn = &AddHighlight(mask.node(), "HighlightBtn");

  engine::Node& holder = mask.node().AddChild("Bubble");
  holder.rect().sizeDelta = kBubbleSize;
  guide.guideObject = &holder;
  engine::Node& bubble = holder.AddChild("Tips");
  bubble.rect().sizeDelta = kBubbleSize;
  // Head and card rest at x = 0 of their holders and slide there from beside them when shown.
  engine::Node& headHolder = bubble.AddChild("HeadHolder");
  headHolder.rect().anchoredPosition = {kHeadX, 0.0f};
  engine::Image& head =
      AddImage(headHolder, "Head", "ExpertIcon/Wizard", {-kSlide, 0.0f}, {kHeadSize, kHeadSize}, engine::Color::White(), true);
  engine::Node& cardHolder = bubble.AddChild("CardHolder");
  cardHolder.rect().anchoredPosition = {kCardX, 0.0f};
  engine::Image& card = AddImage(cardHolder, "Card", "ui/toast", {kSlide, 0.0f}, kCardSize);
  engine::Text& text = AddText(card.node(), "Text", "", {0.0f, 0.0f}, {kCardSize.x - 60.0f, kCardSize.y - 40.0f},
                               kFontSize, look.text);
  auto& tips = bubble.AddComponent<Tips>();
  tips.head = &head;
  tips.frame = &card;
  tips.tipsText = &text;
  tips.Record();
  head.node().SetActive(false);
  card.node().SetActive(false);
  guide.guideTips = &tips;
  guide.guideText = &text;
  return guide;
}

}  // namespace game
