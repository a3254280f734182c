/*
 * Changes the stored coin total first and lets the label catch up afterwards. AddCoin_New and
 * SpendCoin both end in AddAnim, which counts from the number on the label to the new total. The
 * label text is therefore state too: ShownCoins parses it to find the starting number. A credit on
 * a visible counter also runs a timed sequence that pauses the level, lifts the counter and undoes
 * both at the end.
 */
#include "game/outcome/CoinPanel.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/outcome/CounterLook.h"
#include "game/play/LevelControl.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/shell/LevelClocks.h"
#include "game/shell/ShoppingPanel.h"
#include "game/outcome/SuccessPanel.h"

namespace game {

void CoinPanel::Awake() { single = this; }

void CoinPanel::OnDestroy() {
  // A newer panel may have taken `single` in its Awake; the test keeps an old one from clearing
  // it.
  if (single == this) single = nullptr;
}

void CoinPanel::OnEnable() { UpdateCoin(); }

void CoinPanel::Start() {
  if (!KeepsDesignPlace()) PlaceOnWideCanvas(kWideX);
}

void CoinPanel::AddCoin_New(int count, bool normalSort) {
  // A hidden counter runs no fly-in; the credit must not depend on it.
  if (!isActiveAndEnabled()) {
    GameCommon::AddCoin(count);
    MPlayerPrefs::Flush();
    return;
  }
  StartSequence(GetCoinAnim_New(count, normalSort));
}

engine::Sequence CoinPanel::GetCoinAnim_New(int count, bool normalSort) {
  PauseLevel(LiveLevel());
  SetHighSorting();
  // Stored before AddAnim, which takes the total as its target. With 100 shown and a count of 50,
  // 150 is stored now and the label starts moving after kAddDelay.
  GameCommon::SetCoin(GameCommon::totalCoin() + count);
  MPlayerPrefs::Flush();  // kept even if the process dies during the fly-in
  AddAnim(kAddDelay, kAddInterval);
  for (Theme_CoinAnim* coin : Burst(coinimg, kBurstCoins, {0.0f, 0.0f})) coin->Scatter();

  co_await engine::Wait(kFlyInSeconds);
  // The counter stays lifted when the caller asked for it, or while the rolling or success panel
  // shows.
  if (normalSort && !Showing(PanelId::rollingPanel) && !(SuccessPanel::single && SuccessPanel::single->isShowing())) {
    SetNormalSorting();
  }
  // The live level is looked up again, since it may have changed during the wait.
  ResumeLevel(LiveLevel());
}

void CoinPanel::SpendCoin(int coast) {
  GameCommon::SetCoin(GameCommon::totalCoin() - coast);
  AddAnim(0.0, kSpendInterval);
}

// Call it after the total has changed: the target is read here and the start comes from the label.
void CoinPanel::AddAnim(double delay, double interval) {
  const int to = GameCommon::totalCoin();
  CountWholeNumbers(
      cointext, ShownCoins(), to, delay, interval, [this] { UpdateCoin(); },
      [to] { return GameCommon::totalCoin() != to; });
}

int CoinPanel::ShownCoins() const {
  if (!cointext) return 0;
  const std::string& shown = cointext->text;
  int value = 0;
  // from_chars never throws: "120" gives 120, while text with no leading number, or one too large
  // for int, falls back to 0.
  const auto result = std::from_chars(shown.data(), shown.data() + shown.size(), value);
  return result.ec == std::errc() ? value : 0;
}

void CoinPanel::UpdateCoin() {
  if (cointext) cointext->text = std::to_string(GameCommon::totalCoin());
}

void CoinPanel::OpenShopPanel() {
  ShoppingPanel::Select(ShopPage::Coins);
  OpenShop();
}

void CoinPanel::SetShopButton(engine::Button& button) {
  BindShopButton(button, [this] { OpenShopPanel(); });
}

void CoinPanel::SetHideSorting() {
  engine::Log::Debug("Hide");
  CurrencyCounter::SetHideSorting();
}

void CoinPanel::SetHighSorting() {
  engine::Log::Debug("Where");
  CurrencyCounter::SetHighSorting();
}

CoinPanel& AddCoinPanel(engine::Node& parent, engine::Vec2 position, int themeId) {
  CounterBody body = AddCounterBody(parent, "Coin", position, themeId, CounterIcon::Coin);
  auto& panel = body.root->AddComponent<CoinPanel>();
  body.Wire(panel);
  // The label must be set before UpdateCoin below, which does nothing without it.
  panel.cointext = body.number;
  panel.coinimg = [](engine::Node& at) -> Theme_CoinAnim& { return AddFlyingCoin(at); };
  // A coin body is built with a plus button, so the pointer can be dereferenced here.
  panel.SetShopButton(*body.plus);
  panel.UpdateCoin();
  return panel;
}

}  // namespace game
