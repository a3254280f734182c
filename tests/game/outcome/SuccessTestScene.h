// The classic level screens with their success panel, driven the way the level controller drives
// it: Init with the level just played, the level number advanced, SetPassReward, Open. Virtual time,
// a small expert catalogue and an ad facade that can pretend a rewarded video is ready.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ads/AdService.h"
#include "game/experts/ExpertManager.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FamePanel.h"
#include "game/outcome/GoldenBox.h"
#include "game/outcome/PassBox.h"
#include "game/outcome/SuccessPanel.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/scenes/LevelScenes.h"
#include "game/shell/CutAnim.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "tests/game/analytics/RecordingAds.h"
#include "tests/game/experts/ExpertFixture.h"
#include "tests/game/play/LevelFixture.h"

/// The real classic level screen with the switcher the boot scene would have left behind.
inline void BuildLevelWithSuccess(engine::Scene& scene, int themeId) {
  game::BuildGameScene(scene, themeId);
  game::AddCutAnim(scene.root().AddChild("Switcher"));
}

class SuccessFixture : public LevelFixture {
 protected:
  /// Seconds from Open until the box takes taps, with a margin.
  static constexpr double kEntrance = 1.6;
  /// Seconds from the tap on the box until the bar has moved and the credit was made.
  static constexpr double kToCredit = 5.3;

  void SetUp() override {
    LevelFixture::SetUp();
    for (const char* name : {"Game", "Game2"}) {
      const int theme = std::string(name) == "Game2" ? 1 : 0;
      engine::SceneManager::Register(name, [theme](engine::Scene& scene) { BuildLevelWithSuccess(scene, theme); });
    }
    ads = InstallRecordingAds();
    UseCatalogue({{"Ranger"}, {"Doctor"}, {"Wizard"}});
    game::GameCommon::SetCoin(0);
  }
  void TearDown() override {
    LevelFixture::TearDown();
    game::AdService::Install(nullptr);
    ExpertFixture::ClearTables();
  }

  /// The English experts of qualities 0, 1, 2 (a name may stand in several).
  static void UseCatalogue(const std::vector<std::vector<std::string>>& names) {
    ExpertFixture::ClearTables();
    auto& lists = game::ExpertManager::Language_ExpertList_quality_name["English"];
    auto& table = game::ExpertManager::Language_ExpertList_name_expert["English"];
    for (size_t quality = 0; quality < names.size(); ++quality) {
      lists[quality] = names[quality];
      for (const std::string& name : names[quality]) table[name] = {name, 0, static_cast<int>(quality), {}};
    }
  }

  /// The level screen with the roll put away, so the panel alone is on screen.
  void OpenLevel(const std::string& scene = "Game2") {
    Open(scene);
    game::PanelManager::single->CloseRollingPanel();
    Seconds(0.4);
  }
  /// The controller's calls for passing `levelPlayed` with `restTime` seconds, then the entrance.
  static void Pass(int levelPlayed, int restTime) {
    game::GameCommon::SetLevel(levelPlayed);
    panel().Init();
    game::GameCommon::SetLevel(levelPlayed + 1);
    panel().SetPassReward(restTime);
    panel().Open();
    Seconds(kEntrance);
  }
  /// A roll of `roll` for the next draw of 0..99.
  static void NextRollIs(int roll) {
    for (uint64_t seed = 1; seed < 100000; ++seed) {
      engine::Random::Seed(seed);
      if (engine::Random::Range(0, 100) == roll) {
        engine::Random::Seed(seed);
        return;
      }
    }
    FAIL() << "no seed draws " << roll;
  }

  static game::SuccessPanel& panel() { return *game::SuccessPanel::single; }
  static game::GoldenBox& golden() { return *panel().goldenBox; }
  static void TapBox(const game::PassBox& box) { TapAt(box.canvasGroup->node()); }

  std::shared_ptr<AdRecording> ads;
};
