/*
 * Switches a button between its two looks, by toggling the veil's object alone or else by swapping
 * sprites and outline colours.
 */
#include "game/shell/ButtonColor.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void ButtonColor::ApplyLook(bool isGrey) {
  if (mask) {
    mask->node().SetActive(isGrey);
    return;
  }
  const std::vector<std::string>& pictures = isGrey ? greybtn : normalbtn;
  // The shorter list sets the limit: 3 images with 2 names change only the first two.
  const size_t n = std::min(btnImg.size(), pictures.size());
  for (size_t i = 0; i < n; ++i) {
    if (btnImg[i]) btnImg[i]->sprite = pictures[i];
  }
  if (btnText) {
    for (auto& outline : btnText->outlines) outline.color = isGrey ? grey : normal;
  }
}

}  // namespace game
