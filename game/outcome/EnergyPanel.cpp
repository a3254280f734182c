/*
 * Keeps the stored energy and its top-bar label in step. The store is changed without waiting for
 * the label, which catches up through a timed count that ends in UpdateEnergy, where the store is
 * read again. A credit to a visible counter also throws sprites and holds the classic level's
 * clock through a coroutine, while spending only counts down.
 */
#include "game/outcome/EnergyPanel.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/outcome/CounterLook.h"
#include "game/play/classic/GameControl.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/shell/ShoppingPanel.h"
#include "game/outcome/SuccessPanel.h"

namespace game {

void EnergyPanel::Awake() {
  single = this;
  SetEngine();
}

void EnergyPanel::OnDestroy() {
  // A newer panel may already have taken over single, so an older one clears it only while it
  // still points to itself.
  if (single == this) single = nullptr;
}

void EnergyPanel::Start() { PlaceOnWideCanvas(kWideX); }

void EnergyPanel::AddEnergy(int count, bool hide) {
  // A hidden counter runs no fly-in; the credit must not depend on it.
  if (!isActiveAndEnabled()) {
    GameCommon::AddEnergy(count);
    MPlayerPrefs::Flush();
    return;
  }
  StartSequence(GetEnergyAnim(count, hide));
}

engine::Sequence EnergyPanel::GetEnergyAnim(int count, bool hide) {
  PauseLevel(GameControl::single);
  if (hide) SetHighSorting();
  // Read before the store changes: with 12 held and a count of 5, 17 is stored and the label then
  // counts from 12 to 17.
  const int from = GameCommon::energy();
  GameCommon::SetEnergy(from + count);
  MPlayerPrefs::Flush();  // kept even if the process dies during the fly-in
  AddAnim(from, from + count, kAddDelay, kAddInterval);
  for (Theme_CoinAnim* icon : Burst(energyImg, kBurstCoins, {0.0f, 0.0f})) icon->Scatter();

  co_await engine::Wait(kFlyInSeconds);
  if (hide) SetNormalSorting();
  // Comes after the line above so that it wins: while the success panel shows, the counter ends on
  // the high layer.
  if (SuccessPanel::single && SuccessPanel::single->isShowing()) SetHighSorting();
  ResumeLevel(GameControl::single);
}

void EnergyPanel::SpendEnergy(int coast) {
  const int from = GameCommon::energy();
  AddAnim(from, from - coast, 0.0, kSpendInterval);
  GameCommon::SetEnergy(from - coast);
}

void EnergyPanel::AddAnim(int from, int to, double delay, double interval) {
  // The closing UpdateEnergy makes the label end on the energy held at that moment, even if it
  // changed during the count.
  CountWholeNumbers(engText, from, to, delay, interval, [this] { UpdateEnergy(); });
}

void EnergyPanel::UpdateEnergy() {
  if (engText) engText->text = std::to_string(GameCommon::energy());
}

void EnergyPanel::OpenShopPanel() {
  ShoppingPanel::Select(ShopPage::Energy);
  OpenShop();
}

void EnergyPanel::SetShopButton(engine::Button& button) {
  BindShopButton(button, [this] { OpenShopPanel(); });
}

EnergyPanel& AddEnergyPanel(engine::Node& parent, engine::Vec2 position, int themeId) {
  CounterBody body = AddCounterBody(parent, "Energy", position, themeId, CounterIcon::Energy);
  auto& panel = body.root->AddComponent<EnergyPanel>();
  body.Wire(panel);
  panel.engText = body.number;
  panel.energyImg = [](engine::Node& at) -> Theme_CoinAnim& { return AddFlyingEnergy(at); };
  panel.SetShopButton(*body.plus);
  panel.UpdateEnergy();
  return panel;
}

}  // namespace game
