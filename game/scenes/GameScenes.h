// Registers every scene of the game with the scene manager.
#pragma once

namespace game {

void RegisterGameScenes();

}  // namespace game
