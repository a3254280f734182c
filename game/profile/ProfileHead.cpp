/*
 * Draws the head of the profile and keeps the portrait setting. Start draws everything once from
 * the stored level, fame and categories; later showings refresh the portrait alone. The portrait
 * lives in the preferences under a key per language, with ep_ as its copy in memory; both
 * ShowPortrait and ProfileChangePanel change it through the expert setter, which stores and draws
 * in one step.
 */
#include "game/profile/ProfileHead.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/profile/PlayerLevelManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"

namespace game {

// For the language Arabic the key is Arabic_ProfileExpert, so each question language keeps its own
// portrait.
std::string ProfileHead::PortraitKey() { return FormatText(kPortraitKey, {GameCommon::language()}); }

std::string ProfileHead::ReadPortrait(const std::string& fallback) {
  const std::string key = PortraitKey();
  // A language without expert lists has no default to store.
  if (!MPlayerPrefs::HasKey(key) && !fallback.empty()) MPlayerPrefs::SetString(key, fallback);
  return MPlayerPrefs::GetString(key);
}

void ProfileHead::Start() {
  SplitCategories();
  ShowNextRise();
  ShowFame();
  ShowPortrait();
  drawn_ = true;
}

void ProfileHead::OnEnable() {
  // Before Start has run there is nothing to refresh: Start draws the portrait itself.
  if (drawn_) ShowPortrait();
}

void ProfileHead::ShowPortrait() {
  const auto& names = ExpertManager::expertList();
  expert(ReadPortrait(names.empty() ? std::string() : names.front()));
}

void ProfileHead::expert(const std::string& name) {
  ep_ = name;
  // An empty name is kept in ep_ but neither stored nor drawn, so it cannot overwrite a saved
  // portrait.
  if (name.empty()) return;
  MPlayerPrefs::SetString(PortraitKey(), name);
  // The packaged silhouettes mark locked experts, so the chosen portrait shows in full.
  if (headpic) headpic->sprite = ExpertManager::GetExpertIcon(name);
}

void ProfileHead::SplitCategories() {
  unlock_Category.clear();
  lock_Category.clear();
  const auto& levels = GameData::CategoryLevel();
  const int playerLevel = GameCommon::level();
  for (const std::string& category : GameData::CategoryList()) {
    auto it = levels.find(category);
    // A category without an entry is open, and reaching the required level is enough: with 3
    // required, a player at 2 finds it locked and at 3 open.
    const bool locked = it != levels.end() && playerLevel < it->second;
    (locked ? lock_Category : unlock_Category).push_back(category);
  }
  const size_t all = unlock_Category.size() + lock_Category.size();
  if (progressImg) {
    // An empty category list gives 0 instead of a division by zero; 6 open of 8 gives 0.75.
    progressImg->fillAmount = all == 0 ? 0.0f : static_cast<float>(unlock_Category.size()) / static_cast<float>(all);
  }
  if (progressText) {
    progressText->text = FormatText("{0}/{1}", {std::to_string(unlock_Category.size()), std::to_string(all)});
  }
}

void ProfileHead::ShowNextRise() {
  const int lev = PlayerLevelManager::level();
  const std::string grade = LanguageService::GetStringByKey(PlayerLevelManager::GetGradeName(lev),
                                                            PlayerLevelManager::GetGradeName(lev));
  engine::Log::Debug("Name " + grade);
  engine::Log::Debug(std::to_string(lev) + " " + std::to_string(PlayerLevelManager::kLevelCount));
  if (expertName) expertName->text = grade;
  using Column = PlayerLevelManager::RewardColumn;
  const auto& reward = PlayerLevelManager::GetLevelReward(lev);
  // For hearts and seconds 0 means unchanged, so they test > 0; a card's quality starts at 0 with
  // -1 for none, so cards test >= 0. At level 1 the entry shows heartIncrease (2) and cardreward
  // (kCard2 = 1) and hides timespandown.
  if (heartIncrease) heartIncrease->SetActive(reward[Column::kHeartMaximum] > 0);
  if (timespandown) timespandown->SetActive(reward[Column::kRefillSeconds] > 0);
  const bool cards = reward[Column::kCard1] >= 0 || reward[Column::kCard2] >= 0 || reward[Column::kCard3] >= 0;
  if (cardreward) cardreward->SetActive(cards);
}

void ProfileHead::ShowFame() {
  const int lev = PlayerLevelManager::level();
  if (icon && !levelicon.empty()) {
    icon->sprite = levelicon[static_cast<size_t>(std::clamp(lev, 0, static_cast<int>(levelicon.size()) - 1))];
  }
  engine::Log::Debug(std::to_string(lev) + " 7");
  const int fame = GameCommon::fame();
  const int top = static_cast<int>(PlayerLevelManager::fameGrade.size());
  if (lev < top) {
    const int grade = PlayerLevelManager::GetFameGrade(lev);
    if (fameText) fameText->text = FormatText("{0}/{1}", {std::to_string(fame), std::to_string(grade)});
    // Fame is a running total, so the bar does not restart at zero after a rise: level 1 with 200
    // fame stands at 200/1000 = 0.2. The clamp covers a fame already past the threshold.
    if (progress) progress->fillAmount = std::clamp(static_cast<float>(fame) / static_cast<float>(grade), 0.0f, 1.0f);
  } else {
    if (fameText) fameText->text = std::to_string(fame);
    if (progress) progress->fillAmount = 1.0f;
  }
}

void ProfileHead::OnHeadPicClick() {
  if (PanelManager::single) PanelManager::single->OpenProfileChangePanel();
  AudioManager::Play(&AudioManager::click);
}

void ProfileHead::SetHeadButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnHeadPicClick(); });
}

}  // namespace game
