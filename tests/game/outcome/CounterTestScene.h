// A scene with the three counters in the top bar (the real builders), the panel manager and, on
// request, catalogue dialogs and a level controller; virtual time in 10 ms steps. Label histories are
// read frame by frame to see the counting steps.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FamePanel.h"
#include "game/shell/CanvasScale.h"
#include "game/shell/PanelTestScene.h"
#include "game/state/GameCommon.h"

namespace counter_test {

using panel_test::Level;

class CounterScene : public panel_test::PanelSceneTest {
 protected:
  void TearDown() override {
    engine::SceneManager::UnloadAll();
    game::CanvasScale::canvasWidth = -1.0f;
    PanelSceneTest::TearDown();
  }

  /// Stores the starting balances, then loads a scene with the three counters at their top-bar places.
  void LoadCounters(int coins, int energyCount, int fameCount, std::vector<PanelId> dialogs = {},
                    Level levelKind = Level::None, const std::string& name = "CounterScene") {
    game::GameCommon::SetCoin(coins);
    game::GameCommon::SetEnergy(energyCount);
    game::GameCommon::SetFame(fameCount);
    Load(name, std::move(dialogs), levelKind, [](engine::Node& canvas, int themeId) {
      game::AddCoinPanel(canvas, {-250.0f, 860.0f}, themeId);
      game::AddEnergyPanel(canvas, {20.0f, 860.0f}, themeId);
      game::AddFamePanel(canvas, {290.0f, 860.0f}, themeId);
    });
    coin = game::CoinPanel::single;
    energy = game::EnergyPanel::single;
    fame = game::FamePanel::single;
    ASSERT_TRUE(coin && energy && fame);
    clips->clear();
  }

  /// Runs `seconds` and returns every label `text` showed, in order, without repeats of the same value.
  static std::vector<std::string> Watch(const engine::Text& text, float seconds) {
    std::vector<std::string> shown{text.text};
    for (float t = 0.0f; t < seconds - panel_test::kStep / 2; t += panel_test::kStep) {
      engine::Engine::Tick(panel_test::kStep);
      if (text.text != shown.back()) shown.push_back(text.text);
    }
    return shown;
  }

  int Clips(const std::string& name) const {
    int n = 0;
    for (const std::string& clip : *clips) n += clip == name ? 1 : 0;
    return n;
  }

  /// Flying sprites still under a counter, in the order they were made.
  static std::vector<game::Theme_CoinAnim*> Flyers(const game::CurrencyCounter& counter) {
    std::vector<game::Theme_CoinAnim*> out;
    for (size_t i = 0; i < counter.node().childCount(); ++i) {
      if (auto* anim = counter.node().child(i)->GetComponent<game::Theme_CoinAnim>()) out.push_back(anim);
    }
    return out;
  }

  static bool On(const game::CurrencyCounter& counter, const engine::Node* layer) {
    return counter.node().parent() == layer;
  }

  game::CoinPanel* coin = nullptr;
  game::EnergyPanel* energy = nullptr;
  game::FamePanel* fame = nullptr;
};

/// Long enough for every fly-in and count to end.
inline constexpr float kAllOver = 4.0f;

}  // namespace counter_test
