// Developer script commands: jump to a scene, start a classic level on a named category without the
// roll, answer the question in play, show the UI texts of another language and end the process as a
// kill would. They let scripts and screenshots reach any level state.
#pragma once

namespace engine {
class ScriptRunner;
}

namespace game {

void RegisterDevCommands(engine::ScriptRunner& runner);

}  // namespace game
