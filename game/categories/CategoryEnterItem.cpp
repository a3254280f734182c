/*
 * Fills one grid cell from a category's stored state and acts on a tap. InitCategoryItem keeps the
 * unlock and completion results in members, and OnClickItem decides from those alone, so a cell
 * has to be filled again before an unlock changes what its tap does. An open category is selected
 * first and then played through a scene change; a locked one goes to the unlock panel.
 */
#include "game/categories/CategoryEnterItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/CategoryModeData.h"
#include "game/categories/CategoryUnlock.h"
#include "game/categories/CategoryUnlockPanel.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/alternate/CategoryPlayCtrl.h"
#include "game/shell/AudioManager.h"
#include "game/shell/CutAnim.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

void CategoryEnterItem::InitCategoryItem(const std::string& selected) {
  category = selected;
  // The answer history asks the same rule, so it lives in one place.
  isunlock = CategoryUnlock::isUnlock(category);
  // This flag and unlockLevel are static and shared by the cells, so after a page is filled they
  // describe the last cell filled, not the one tapped.
  isForceUnlock = MPlayerPrefs::GetBool(CategoryUnlock::ForceUnlockKey(category));
  unlockLevel = CategoryModeData::UnlockLevel(category);
  if (title) title->text = LanguageService::GetStringByKey(category, category);
  if (icon) icon->sprite = GameData::GetCategoryIcon(category);
  const int count = CategoryModeData::GetQuestCount(category);
  // With 200 questions an index of 50 fills a quarter of the bar; an index past 200 is capped at a
  // full bar.
  const int read = GameCommon::GetQuestionIndex(category);
  // A language without this category's bank has nothing to read: an empty bar, never complete.
  if (sliderImg) sliderImg->fillAmount = count > 0 ? std::min(1.0f, static_cast<float>(read) / static_cast<float>(count)) : 0.0f;
  if (UnlockObj) UnlockObj->SetActive(!isunlock);
  if (Slider) Slider->SetActive(isunlock);
  if (!isunlock && unlockLevelText) {
    unlockLevelText->text =
        FormatText(LanguageService::GetStringByKey("home_level", "LEVEL {0}"), {std::to_string(unlockLevel)});
  }
  // The comparison is strict: with 200 questions an index of 200 shows a full bar but still plays,
  // and 201 marks the category complete.
  completed = count > 0 && count < read;
  if (completeObj) completeObj->SetActive(completed);
}

void CategoryEnterItem::OnClickItem() {
  if (completed) return;
  AudioManager::Play(&AudioManager::click);
  if (isunlock) {
    engine::Log::Debug("Category " + category);
    CategoryPlayCtrl::SetCategory(category, true);
    if (CutAnim::single) CutAnim::single->LoadScene_NewGame();
    return;
  }
  if (!CategoryUnlockPanel::single) return;
  CategoryUnlockPanel::single->SetTarget(category);
  CategoryUnlockPanel::single->Open();
}

void CategoryEnterItem::SetActive(bool active) {
  if (obj) obj->SetActive(active);
}

void CategoryEnterItem::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClickItem(); });
}

}  // namespace game
