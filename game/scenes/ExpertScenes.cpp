/*
 * Builds the experts screen for one theme: header canvas, coin counter and grid, then the detail
 * card, the shop and the panel manager. Siblings added later draw above earlier ones, so the order
 * of the calls is also the stacking order.
 */
#include "game/scenes/ExpertScenes.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/experts/ExpertCard.h"
#include "game/experts/ExpertItemParent.h"
#include "game/i18n/LanguageService.h"
#include "game/outcome/CoinPanel.h"
#include "game/scenes/ScreenHeader.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ScreenCanvas.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"

namespace game {

void BuildExpertScene(engine::Scene& scene, int themeId) {
  engine::Node& canvas =
      AddCollectionCanvas(scene, LanguageService::GetStringByKey("experts_title", "Experts"), themeId);
  CoinPanel& coins = AddCoinPanel(canvas, {320.0f, 850.0f}, themeId);
  PinToTop(coins.node());
  // The grid fills the screen under the header; it scrolls by dragging.
  AddExpertItemParent(canvas, {0.0f, -110.0f}, {1000.0f, 1660.0f}, themeId);
  AddExpertCard(canvas, themeId);
  AddShoppingPanel(canvas, themeId);
  AddPanelManager(canvas);
  // Has to follow the other canvas additions: it lifts the counter's layer above the card, the
  // shop and the panel manager, and a panel added after it would cover the coins.
  coins.highSorting->SetAsLastSibling();
  scene.root().AddChild("GameCommon").AddComponent<GameCommon>();
}

}  // namespace game
