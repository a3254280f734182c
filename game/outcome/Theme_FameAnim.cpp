/*
 * Chooses a fame icon's sprite and sparkle from lists indexed by player level; the flight is
 * inherited. An empty list leaves the current picture in place.
 */
#include "game/outcome/Theme_FameAnim.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/outcome/coinefect.h"
#include "game/profile/PlayerLevelManager.h"

namespace game {

const std::string* Theme_FameAnim::PictureFor(const std::vector<std::string>& list, int level) {
  if (list.empty()) return nullptr;
  // With three entries, level 7 gives index 2 and level -1 gives index 0.
  return &list[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

void Theme_FameAnim::SetIcon() {
  const int level = PlayerLevelManager::level();
  if (const std::string* icon = PictureFor(icons, level)) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = *icon;
  }
  if (const std::string* sparkle = PictureFor(effects, level); sparkle && effect && effect->image) {
    effect->image->sprite = *sparkle;
  }
}

}  // namespace game
