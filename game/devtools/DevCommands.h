// Developer script commands: jump to a scene, start a classic level on a named category without the
// roll, and answer the question in play. They let scripts and screenshots reach any level state.
#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

void RegisterDevCommands(engine::ScriptRunner& runner);

}  // namespace game
