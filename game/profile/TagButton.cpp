/*
 * Switches a tab between its two looks, repainting the face and toggling subObj, either of which
 * may be missing.
 */
#include "game/profile/TagButton.h"

#include "engine/scene/Node.h"
#include "game/shell/DialogLook.h"

namespace game {

void TagButton::SetState(bool active) {
  if (face) PaintRoundedBox(*face, active ? lightBtn : darkBtn);
  if (subObj) subObj->SetActive(active);
}

}  // namespace game
