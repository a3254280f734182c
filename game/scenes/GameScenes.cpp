/*
 * Ties the scene names to the functions that build them; no scene is built here, as the manager
 * only receives callables to run later. Apart from the boot scene, names come in pairs that share
 * a builder: the plain name passes theme 0 and the one ending in 2 passes theme 1.
 */
#include "game/scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/scenes/BootScene.h"
#include "game/scenes/ExpertScenes.h"
#include "game/scenes/LevelScenes.h"
#include "game/scenes/ProfileScenes.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/StartScenes.h"

namespace game {

// Needs to run before the manager is asked for one of these names.
void RegisterGameScenes() {
  // Registered directly because its builder takes only the scene; the others need a lambda to
  // supply the theme. Those lambdas capture nothing, so they can be kept after this function
  // returns.
  engine::SceneManager::Register(scenes::kBoot, BuildBootScene);
  engine::SceneManager::Register(scenes::kStart, [](engine::Scene& s) { BuildStartScene(s, 0, StartPlay::Classic); });
  engine::SceneManager::Register(scenes::kStart2, [](engine::Scene& s) { BuildStartScene(s, 1, StartPlay::Classic); });
  // The start screens of both kinds of play share one builder and differ only in the StartPlay
  // value, whereas the level screens further down have a builder for each.
  engine::SceneManager::Register(scenes::kNewStart,
                                 [](engine::Scene& s) { BuildStartScene(s, 0, StartPlay::Alternate); });
  engine::SceneManager::Register(scenes::kNewStart2,
                                 [](engine::Scene& s) { BuildStartScene(s, 1, StartPlay::Alternate); });
  engine::SceneManager::Register(scenes::kGame, [](engine::Scene& s) { BuildGameScene(s, 0); });
  engine::SceneManager::Register(scenes::kGame2, [](engine::Scene& s) { BuildGameScene(s, 1); });
  engine::SceneManager::Register(scenes::kNewGame, [](engine::Scene& s) { BuildNewGameScene(s, 0); });
  engine::SceneManager::Register(scenes::kNewGame2, [](engine::Scene& s) { BuildNewGameScene(s, 1); });
  engine::SceneManager::Register(scenes::kExpert, [](engine::Scene& s) { BuildExpertScene(s, 0); });
  engine::SceneManager::Register(scenes::kExpert2, [](engine::Scene& s) { BuildExpertScene(s, 1); });
  engine::SceneManager::Register(scenes::kProfile, [](engine::Scene& s) { BuildProfileScene(s, 0); });
  engine::SceneManager::Register(scenes::kProfile2, [](engine::Scene& s) { BuildProfileScene(s, 1); });
}

}  // namespace game
