// The profile scenes "Profile" (theme 0) and "Profile2" (theme 1): grade, fame progress, the next
// rise's reward, open categories and the chosen portrait.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildProfileScene(engine::Scene& scene, int themeId);

}  // namespace game
