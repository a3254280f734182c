#include "game/play/alternate/RewardPieces.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

void AddDisc(engine::Node& parent, const char* name, float size, engine::Color color) {
  engine::Node& disc = parent.AddChild(name);
  disc.rect().sizeDelta = {size, size};
  auto& image = disc.AddComponent<engine::Image>();
  image.sprite = "ui/circle";
  image.color = color;
  image.raycastTarget = false;
}

}  // namespace

engine::Node& AddCoinIcon(engine::Node& parent, engine::Vec2 pos, float size) {
  engine::Node& coin = parent.AddChild("Coin");
  coin.rect().anchoredPosition = pos;
  coin.rect().sizeDelta = {size, size};
  AddDisc(coin, "Rim", size, engine::Color::Hex(0xd69614));
  AddDisc(coin, "Face", size * 0.8f, engine::Color::Hex(0xffc83d));
  AddDisc(coin, "Mark", size * 0.42f, engine::Color::Hex(0xffe896));
  return coin;
}

}  // namespace game
