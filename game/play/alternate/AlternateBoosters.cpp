/*
 * Builds the alternate level's booster row from three AddBooster calls that share one theme look
 * and the coin icon, placed at minus one, zero and plus one kBoosterSpacing so that the row is
 * centred.
 */
#include "game/play/alternate/AlternateBoosters.h"

#include "game/i18n/LanguageService.h"
#include "game/play/BoosterFace.h"
#include "game/play/alternate/NRightBtn.h"
#include "game/play/alternate/NdeleteBtn.h"
#include "game/play/alternate/NresetBtn.h"
#include "game/play/alternate/RewardPieces.h"

namespace game {

void AddAlternateBoosters(engine::Node& buttons, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  // The template argument ties each button to its own price, item store and booster method.
  AddBooster<NRightBtn>(buttons, "NRightBtn", LanguageService::GetStringByKey("booster_reveal", "Answer"),
                        -kBoosterSpacing, AddCoinIcon, look);
  AddBooster<NdeleteBtn>(buttons, "NdeleteBtn", LanguageService::GetStringByKey("booster_remove", "50/50"), 0.0f,
                         AddCoinIcon, look);
  AddBooster<NresetBtn>(buttons, "NresetBtn", LanguageService::GetStringByKey("booster_change", "Skip"),
                        kBoosterSpacing, AddCoinIcon, look);
}

}  // namespace game
