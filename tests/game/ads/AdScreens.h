// The level screens as the ad tests use them: both plays' real scenes with the switcher the boot
// scene would have left, fixture questions, and the ad facade in the persistent scene.
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/AdManager.h"
#include "game/play/classic/GameControl.h"
#include "game/scenes/LevelScenes.h"
#include "game/shell/CutAnim.h"
#include "game/state/GameCommon.h"
#include "tests/game/play/LevelFixture.h"

class AdScreens : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    for (const char* name : {"Game", "NewGame"}) {
      engine::SceneManager::Register(name, [name](engine::Scene& scene) {
        if (std::string(name) == "Game") {
          game::BuildGameScene(scene, 0);
        } else {
          game::BuildNewGameScene(scene, 0);
        }
        game::AddCutAnim(scene.root().AddChild("Switcher"));
      });
    }
    game::AdManager::rewardType = -1;
    game::AdManager::InterAdFirstShow = false;
    GiveBank("Animal", 40);
    GiveList("English", 40);
    game::GameCommon::SetCoin(100);
    game::GameCommon::SetEnergy(100);
  }
  void FreshStore() override {
    LevelFixture::FreshStore();
    // The rating prompt of levels 5, 10 and 15 would cover the screen; it is not looked at here.
    game::MPlayerPrefs::SetInt("AlreadyRate", 1);
  }

  /// The facade as the boot scene leaves it: in the persistent scene, hearing the network.
  static void AddFacade() {
    engine::SceneManager::PersistentScene().root().AddChild("AdManager").AddComponent<game::AdManager>();
    Frames(1);
  }
  /// `scene` at `level` with the facade, the roll put away and the options in.
  static void OpenLevel(const std::string& scene, int level = 5) {
    game::GameCommon::SetLevel(level);
    Open(scene);
    AddFacade();
    if (game::GameControl::single) {
      game::PanelManager::single->CloseRollingPanel();
      Seconds(0.4);
      game::GameControl::single->InitTrivia("Animal");
    }
    Seconds(kOptionsIn);
  }
};
