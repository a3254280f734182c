// The shop's offer-wall row: its normal look while a wall is ready, a spinner and the grey look
// while none is (always so on the desktop, whose wall has no offers).
#pragma once

#include "game/ads/OfferWallBtn.h"

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace game {

class ButtonColor;
struct DialogLook;

class ShopOfferWallBtn : public OfferWallBtn {
 public:
  ButtonColor* bcolor = nullptr;
  engine::Node* loadingImage = nullptr;

  void OnReady() override;
  void SetButtonLoading() override;
};

/// The row under `page` at `pos`, `size` large, in the dialog look `look`.
ShopOfferWallBtn& AddShopOfferWallBtn(engine::Node& page, engine::Vec2 pos, engine::Vec2 size, const DialogLook& look);

}  // namespace game
