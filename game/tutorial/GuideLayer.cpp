#include "game/tutorial/GuideLayer.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/classic/LevelPieces.h"
#include "game/play/classic/Tips.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

constexpr engine::Vec2 kBubbleSize{1000.0f, 260.0f};
constexpr float kHeadSize = 200.0f;
constexpr float kHeadX = -400.0f;
constexpr engine::Vec2 kCardSize{760.0f, 260.0f};
constexpr float kCardX = 110.0f;
/// How far head and card slide in from when the bubble shows.
constexpr float kSlide = 110.0f;
constexpr int kFontSize = 46;

}  // namespace

GuideLayer AddGuideLayer(engine::Node& canvas, const std::string& name, const DialogLook& look) {
  GuideLayer layer;
  layer.root = &AddStretched(canvas, name);
  engine::Image& mask = AddImage(*layer.root, "Mask", "", {0.0f, 0.0f}, {0.0f, 0.0f}, engine::Color::Clear());
  mask.node().rect().Stretch();
  // The dimming takes every tap, so only what is lifted above it can be pressed.
  mask.raycastTarget = true;
  mask.node().SetActive(false);
  layer.mask = &mask;

  engine::Node& holder = mask.node().AddChild("Bubble");
  holder.rect().sizeDelta = kBubbleSize;
  layer.holder = &holder;
  engine::Node& bubble = holder.AddChild("Tips");
  bubble.rect().sizeDelta = kBubbleSize;
  // Head and card rest at x = 0 of their holders and slide there from beside them when shown.
  engine::Node& headHolder = bubble.AddChild("HeadHolder");
  headHolder.rect().anchoredPosition = {kHeadX, 0.0f};
  engine::Image& head = AddImage(headHolder, "Head", "ExpertIcon/Wizard", {-kSlide, 0.0f}, {kHeadSize, kHeadSize},
                                 engine::Color::White(), true);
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
  layer.tips = &tips;
  layer.text = &text;
  return layer;
}

}  // namespace game
