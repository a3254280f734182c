/*
 * Builds the shop's offer-wall row and switches it between a normal look and a grey one with a
 * spinner. The base class drives the switch each frame; the overrides here change only the looks
 * and leave the row's active state alone.
 */
#include "game/ads/ShopOfferWallBtn.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/boot/loading.h"
#include "game/i18n/LanguageService.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {

void ShopOfferWallBtn::OnReady() {
  // Both pointers are filled in after the component is added, so each look checks them first.
  if (bcolor) bcolor->SetNormal();
  if (loadingImage) loadingImage->SetActive(false);
}

void ShopOfferWallBtn::SetButtonLoading() {
  if (loadingImage) loadingImage->SetActive(true);
  if (bcolor) bcolor->SetGrey();
}

ShopOfferWallBtn& AddShopOfferWallBtn(engine::Node& page, engine::Vec2 pos, engine::Vec2 size, const DialogLook& look) {
  engine::Button& row = AddDialogButton(page, "OfferWall", LanguageService::GetStringByKey("shop_offerwall", "Offers: free coins"),
                                        pos, size, ButtonKind::Secondary, look);
  // Makes room for the icon and spinner: in a row 900 wide a centred label of 640 reaches 320 to
  // either side, while the icon begins 322 left of the centre and the spinner 330 right of it.
  if (engine::Node* label = row.node().Find("Label")) label->rect().sizeDelta.x = size.x - 260.0f;
  ButtonColor& grey = AddGreyLook(row, engine::Color::Hex(0x9a96a8));
  AddImage(row.node(), "Icon", "counters/coin_0", {-size.x / 2.0f + 80.0f, 0.0f}, {96.0f, 96.0f});
  engine::Image& spinner = AddImage(row.node(), "Loading", "ui/spinner", {size.x / 2.0f - 80.0f, 0.0f}, {80.0f, 80.0f});
  // Only turns: without a button to look after, the indicator leaves the looks to this row.
  spinner.node().AddComponent<loading>();
  auto& button = row.node().AddComponent<ShopOfferWallBtn>();
  button.bcolor = &grey;
  button.loadingImage = &spinner.node();
  button.SetButton(row);
  return button;
}

}  // namespace game
