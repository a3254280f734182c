// Which page the scene's shop shows, for tests of the paths that send a player there.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/shell/ShoppingPanel.h"

/// "coins", "energy", or "" when the scene has no shop.
inline std::string ShownShopPage() {
  const game::ShoppingPanel* shop = game::ShoppingPanel::single;
  if (!shop || !shop->shop1 || !shop->shop2) return "";
  if (shop->shop1->activeSelf() && !shop->shop2->activeSelf()) return "coins";
  if (shop->shop2->activeSelf() && !shop->shop1->activeSelf()) return "energy";
  return "both or neither";
}
