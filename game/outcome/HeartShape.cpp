#include "game/outcome/HeartShape.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

engine::Image& AddPiece(engine::Node& heart, const char* name, engine::Vec2 pos, float size, const char* sprite,
                        engine::Color color) {
  engine::Node& piece = heart.AddChild(name);
  piece.rect().anchoredPosition = pos;
  piece.rect().sizeDelta = {size, size};
  auto& image = piece.AddComponent<engine::Image>();
  image.sprite = sprite;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

}  // namespace

engine::Node& AddHeartShape(engine::Node& parent, const std::string& name, engine::Vec2 pos, float width,
                            engine::Color color) {
  // With square side a: the turned square spans a/√2 each way, the circles (diameter a) sit on the
  // midpoints of its two upper sides. Width 1.707 a, top 0.854 a, bottom -0.707 a.
  const float root2 = std::sqrt(2.0f);
  const float a = width / (1.0f + 1.0f / root2);
  const float lift = -(0.5f + 0.5f / root2 - 1.0f / root2) * a / 2.0f;  // centres the outline vertically
  const float m = a / (2.0f * root2);
  engine::Node& heart = parent.AddChild(name);
  heart.rect().anchoredPosition = pos;
  heart.rect().sizeDelta = {width, width};
  AddPiece(heart, "Point", {0.0f, lift}, a, "", color).node().rect().localRotation = 45.0f;
  AddPiece(heart, "Left", {-m, m + lift}, a, "ui/circle", color);
  AddPiece(heart, "Right", {m, m + lift}, a, "ui/circle", color);
  return heart;
}

void PaintHeart(engine::Node& heart, engine::Color color) {
  for (size_t i = 0; i < heart.childCount(); ++i) {
    if (auto* image = heart.child(i)->GetComponent<engine::Image>()) image->color = color;
  }
}

}  // namespace game
