/*
 * Shows and hides the three-box choice as one, through PassBox's shared fades.
 */
#include "game/outcome/PassBoxGroup.h"

#include "game/outcome/PassBox.h"

namespace game {

void PassBoxGroup::Show() { PassBox::FadeIn(canvasGroup, tapExp); }

void PassBoxGroup::Hide() { PassBox::HideGroup(canvasGroup); }

}  // namespace game
