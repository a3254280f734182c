/*
 * Creates child nodes with a position and a size and puts pictures or labels on them. The dot and
 * the pause sign are built from the same picture helper, so they ignore touches as well. A caller
 * that wants taps must switch raycastTarget on itself.
 */
#include "game/shell/ScreenParts.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/TextFont.h"

namespace game {
namespace {

engine::Node& AddPlaced(engine::Node& parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
  engine::Node& node = parent.AddChild(name);
  node.rect().anchoredPosition = pos;
  node.rect().sizeDelta = size;
  return node;
}

}  // namespace

engine::Image& AddImage(engine::Node& parent, const std::string& name, const std::string& sprite, engine::Vec2 pos,
                        engine::Vec2 size, engine::Color color, bool preserveAspect) {
  auto& image = AddPlaced(parent, name, pos, size).AddComponent<engine::Image>();
  image.sprite = sprite;
  image.color = color;
  image.preserveAspect = preserveAspect;
  // Set on every picture, so an icon laid over a button does not catch the button's taps.
  image.raycastTarget = false;
  return image;
}

engine::Text& AddText(engine::Node& parent, const std::string& name, const std::string& text, engine::Vec2 pos,
                      engine::Vec2 size, int fontSize, engine::Color color) {
  engine::Node& node = AddPlaced(parent, name, pos, size);
  auto& label = node.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.bold = true;
  label.color = color;
  label.raycastTarget = false;
  // Added after the text and its style are set.
  node.AddComponent<TextFont>();
  return label;
}

engine::Image& AddNewDot(engine::Node& parent, engine::Vec2 pos, float diameter) {
  return AddImage(parent, "NewDot", "ui/circle", pos, {diameter, diameter}, engine::Color::Hex(0xff4f5a));
}

engine::Image& AddPauseSign(engine::Node& parent, const std::string& name, engine::Vec2 pos, float diameter,
                            engine::Color badge, engine::Color bars) {
  engine::Image& circle = AddImage(parent, name, "ui/circle", pos, {diameter, diameter}, badge);
  // For a diameter of 100 the bars are 16 by 45 with centres at -14.5 and 14.5, which leaves a gap
  // of 13 between them. They are children of the badge and move with it.
  const engine::Vec2 barSize{diameter * 0.16f, diameter * 0.45f};
  for (float side : {-1.0f, 1.0f}) {
    AddImage(circle.node(), side < 0 ? "BarLeft" : "BarRight", "ui/rounded", {side * diameter * 0.145f, 0.0f}, barSize,
             bars);
  }
  return circle;
}

}  // namespace game
