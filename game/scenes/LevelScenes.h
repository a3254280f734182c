// The level screens of both plays, in both themes: "Game"/"Game2" (classic) and "NewGame"/"NewGame2".
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildGameScene(engine::Scene& scene, int themeId);
void BuildNewGameScene(engine::Scene& scene, int themeId);

}  // namespace game
