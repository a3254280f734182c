// The classic level screens with the success panel added, driven the way the level controller drives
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
#include "tests/game/play/LevelFixture.h"

class VideoAds : public game::DesktopAdService {
 public:
  explicit VideoAds(bool* loaded) : loaded_(loaded) {}
  bool IsRewardedVideoLoaded() override { return *loaded_; }

 private:
  bool* loaded_;
};

inline void BuildLevelWithSuccess(engine::Scene& scene, int themeId) {
  game::BuildGameScene(scene, themeId);
  engine::Node& canvas = *scene.root().Find("Canvas");
  game::AddSuccessPanel(canvas, themeId);
  // The counters draw above every panel, as the scene builder raises them.
  for (const char* layer : {"CoinHigh", "EnergyHigh", "FameHigh"}) {
    if (engine::Node* node = canvas.Find(layer)) node->SetAsLastSibling();
  }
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
    game::AdService::Install(std::make_unique<VideoAds>(&videoLoaded));
    UseCatalogue({{"Ranger"}, {"Doctor"}, {"Wizard"}});
    game::GameCommon::SetCoin(0);
  }
  void TearDown() override {
    LevelFixture::TearDown();
    game::AdService::Install(nullptr);
    ClearCatalogue();
  }

  static void ClearCatalogue() {
    game::ExpertManager::Language_ExpertList_quality_name.clear();
    game::ExpertManager::Language_ExpertList_name_expert.clear();
  }
  /// The English experts of qualities 0, 1, 2 (a name may stand in several).
  static void UseCatalogue(const std::vector<std::vector<std::string>>& names) {
    ClearCatalogue();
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
  static bool Shown(const engine::Node* node) { return node && node->activeInHierarchy(); }
  static void TapAt(const engine::Node& node) {
    engine::Input::Tap(node.WorldBounds().Center());
    Frames(1);
  }
  static void TapBox(const game::PassBox& box) { TapAt(box.canvasGroup->node()); }
  static bool IsOpen(game::PanelId id) {
    return game::PanelCatalogue::Find(id) && game::PanelManager::single->activePanel.Get() == game::PanelCatalogue::Find(id);
  }

  bool videoLoaded = false;
};
