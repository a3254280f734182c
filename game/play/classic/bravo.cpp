#include "game/play/classic/bravo.h"

#include "engine/ui/Image.h"
#include "game/state/GameCommon.h"

namespace game {

void bravo::Awake() {
  const std::string folder = "Language/" + GameCommon::language() + "/";
  excellent = folder + "excellent";
  good = folder + "good";
  great = folder + "great";
}

void bravo::SetBravo(int restTime) {
  if (!title) return;
  if (restTime < 8) {
    title->sprite = good;
  } else if (restTime < 22) {
    title->sprite = great;
  } else {
    title->sprite = excellent;
  }
}

}  // namespace game
