// The experts scenes "Expert" (theme 0) and "Expert2" (theme 1): the grid of the current question
// language's experts and the detail card.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildExpertScene(engine::Scene& scene, int themeId);

}  // namespace game
