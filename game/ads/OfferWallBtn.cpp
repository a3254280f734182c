/*
 * Reads OfferWallAD::isReady every frame to choose between two overridable looks, and again on a
 * click to choose between showing and requesting.
 */
#include "game/ads/OfferWallBtn.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/ads/OfferWallAD.h"

namespace game {

void OfferWallBtn::Start() {
  // The flag is static, so a wall fetched on an earlier screen is used without another request.
  if (!OfferWallAD::isReady) OfferWallAD::RequestOfferWall();
}

void OfferWallBtn::Update() {
  if (OfferWallAD::isReady) {
    OnReady();
  } else {
    SetButtonLoading();
  }
}

void OfferWallBtn::OnReady() { node().SetActive(true); }

void OfferWallBtn::OnClick() {
  if (OfferWallAD::isReady) {
    OfferWallAD::ShowOfferWall();
  } else {
    OfferWallAD::RequestOfferWall();
  }
}

void OfferWallBtn::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

}  // namespace game
