#include "game/scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/LevelScenes.h"
#include "game/scenes/SceneNames.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

// The start screens are built by a later step; until then each is a scene that only carries its
// name and the state holder the boot expects on every scene.
void BuildNamedScene(engine::Scene& scene) { scene.root().AddChild("GameCommon").AddComponent<GameCommon>(); }

}  // namespace

void RegisterGameScenes() {
  engine::SceneManager::Register(scenes::kBoot, BuildBootScene);
  for (const char* name : {scenes::kStart, scenes::kStart2, scenes::kNewStart, scenes::kNewStart2}) {
    engine::SceneManager::Register(name, BuildNamedScene);
  }
  engine::SceneManager::Register(scenes::kGame, [](engine::Scene& s) { BuildGameScene(s, 0); });
  engine::SceneManager::Register(scenes::kGame2, [](engine::Scene& s) { BuildGameScene(s, 1); });
  engine::SceneManager::Register(scenes::kNewGame, [](engine::Scene& s) { BuildNewGameScene(s, 0); });
  engine::SceneManager::Register(scenes::kNewGame2, [](engine::Scene& s) { BuildNewGameScene(s, 1); });
}

}  // namespace game
