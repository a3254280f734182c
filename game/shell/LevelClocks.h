// The level controllers as the dialogs over them see them: a dialog that covers the question stops
// every level controller's clock while it shows.
#pragma once

namespace game {

class LevelControl;

/// The classic controller when the scene holds one, else the alternate one; nullptr off a level screen.
LevelControl* LiveLevel();

/// Sets the clock pause of the classic and the alternate controller, whichever the scene holds.
void PauseLevelClocks(bool paused);

}  // namespace game
