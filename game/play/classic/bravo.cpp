/*
 * Looks up the three praise pictures once on creation; SetBravo then picks one of those names by
 * the seconds left.
 */
#include "game/play/classic/bravo.h"

#include "engine/ui/Image.h"
#include "game/content/GameData.h"

namespace game {

void bravo::Awake() {
  excellent = GameData::GetMultiLanguageSprite("excellent");
  good = GameData::GetMultiLanguageSprite("good");
  great = GameData::GetMultiLanguageSprite("great");
}

void bravo::SetBravo(int restTime) {
  if (title) title->sprite = ByGrade(restTime, good, great, excellent);
}

}  // namespace game
