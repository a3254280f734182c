/*
 * Chooses which face of the call button shows, from the row's free-call clock and the free first
 * call. It only displays: the tap itself is handled by SkillOption.
 */
#include "game/play/classic/SkillUseBtn.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/experiments/ExpertTest.h"
#include "game/play/classic/ExpertCaller.h"
#include "game/play/classic/SkillOption.h"
#include "game/play/classic/TimeFormat.h"

namespace game {

void SkillUseBtn::SetButton() {
  if (!skillOption || !skillOption->expert) return;
  const bool notLimited = ExpertTest::GetItemType() == "NotLimited";
  const int elapsed = skillOption->CountFreeTime();
  const bool free = (notLimited && elapsed >= SkillOption::freetime) || ExpertCaller::FirstCallIsFree();
  if (freeBtn) freeBtn->SetActive(free);
  if (priceBtn) priceBtn->SetActive(!free);
  if (priceText) priceText->text = std::to_string(ExpertCaller::price());
  if (retimeText) {
    // With 14000 seconds elapsed, 400 remain and the text reads "00:06:40". A free first call
    // hides it even while recharging.
    const bool recharging = notLimited && elapsed < SkillOption::freetime;
    retimeText->node().SetActive(recharging && !free);
    if (recharging) retimeText->text = TimeFormat::FormatHourBase(SkillOption::freetime - elapsed);
  }
}

}  // namespace game
