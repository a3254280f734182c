// The boot scene: the loading screen with its percentage and spinner, the boot component and the
// components that live for the whole run.
#pragma once

namespace engine {
class Scene;
}

namespace game {

void BuildBootScene(engine::Scene& scene);

}  // namespace game
