// The start screens of both plays in both themes: "Start"/"Start2" (classic) and "NewStart"/"NewStart2"
// (alternate).
#pragma once

namespace engine {
class Scene;
}

namespace game {

enum class StartPlay { Classic, Alternate };

void BuildStartScene(engine::Scene& scene, int themeId, StartPlay play);

}  // namespace game
