// The level screens' clocks as the dialogs over them see them: a dialog that covers the question stops
// every level controller's clock while it shows.
#pragma once

namespace game {

/// Sets the clock pause of the classic and the alternate controller, whichever the scene holds.
void PauseLevelClocks(bool paused);

}  // namespace game
