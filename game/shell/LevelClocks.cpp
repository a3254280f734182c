/*
 * Finds the level controllers through their static pointers, testing each for null, so both
 * functions can be called off a level screen.
 */
#include "game/shell/LevelClocks.h"

#include "game/play/alternate/NewGameControl.h"
#include "game/play/classic/GameControl.h"

namespace game {

LevelControl* LiveLevel() {
  if (GameControl::single) return GameControl::single;
  return NewGameControl::single;
}

void PauseLevelClocks(bool paused) {
  if (GameControl::single) GameControl::single->timePause(paused);
  if (NewGameControl::single) NewGameControl::single->timePause(paused);
}

}  // namespace game
