/*
 * Fills a category's tile on the profile page and opens that category when tapped. Init picks the
 * locked or unlocked look from the player's level, then works out progress for an unlocked
 * category only.
 */
#include "game/profile/CategoryTag.h"

#include <algorithm>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/categories/CategoryModeData.h"
#include "game/categories/PageControl.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/state/GameCommon.h"

namespace game {

void CategoryTag::Init(const std::string& selected) {
  category = selected;
  if (categoryName) categoryName->text = LanguageService::GetStringByKey(category, category);
  if (icon) icon->sprite = GameData::GetCategoryIcon(category);
  const int unlockLevel = CategoryModeData::UnlockLevel(category);
  // Reaching the unlock level exactly is enough to open the category.
  const bool locked = GameCommon::level() < unlockLevel;
  if (unlockGroup) unlockGroup->SetActive(!locked);
  if (lockGroup) lockGroup->SetActive(locked);
  if (canvasGroup) canvasGroup->alpha = locked ? kLockedAlpha : 1.0f;
  if (bg) PaintRoundedBox(*bg, locked ? lockbg : unlockbg);
  if (locked) {
    if (lockText) {
      lockText->text = FormatText(LanguageService::GetStringByKey("profile_level", "Unlocks at level {0}"),
                                  {std::to_string(unlockLevel)});
    }
    // A locked tile stops here, so questIndex and totalQuestCount keep their earlier values.
    return;
  }
  // The stored index is one ahead of the count shown, and the floor keeps an index of 0 from
  // giving -1.
  questIndex = std::max(GameCommon::GetQuestionIndex(category) - 1, 0);
  totalQuestCount = CategoryModeData::GetQuestCount(category);
  const float share = totalQuestCount > 0 ? static_cast<float>(questIndex) / static_cast<float>(totalQuestCount) : 0.0f;
  if (progressImg) progressImg->fillAmount = share;
  // Integer division rounds down: 7 of 30 questions gives 700 / 30 = 23%. An empty category shows
  // 0 instead of dividing by zero.
  const int percent = totalQuestCount > 0 ? questIndex * 100 / totalQuestCount : 0;
  if (progressText) progressText->text = FormatText("{0}%", {std::to_string(percent)});
}

void CategoryTag::OnClick() {
  AudioManager::Play(&AudioManager::click);
  if (PageControl::single) PageControl::single->ShowWithCategory(category);
  AnalyticsMsg::Report_ProfilePage(category);
}

void CategoryTag::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

}  // namespace game
