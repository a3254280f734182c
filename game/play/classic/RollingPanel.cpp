/*
 * Runs the category roll shown before a level. Each showing or re-roll goes through Rolling, which
 * sorts the categories into open and locked, draws the final result at once, and then starts two
 * sequences: Spin animates the slots towards that result while Lights blinks. The shared isRolling
 * flag ends the blinking and blocks re-roll and close during the spin. An optional tutorial guide
 * decides whether the price reads as free and is told when the spin ends.
 */
#include "game/play/classic/RollingPanel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/content/GameData.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/outcome/CoinPanel.h"
#include "game/play/CoinPayment.h"
#include "game/play/classic/RandomPick.h"
#include "game/play/classic/RollGuide.h"
#include "game/play/classic/RollingItem.h"
#include "game/shell/AudioManager.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/PausePanel.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr const char* kFreeColor = "#fcf11e";

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

/// The level from which the category list opens `category` (0 for one it does not level).
int UnlockLevelOf(const std::string& category) {
  const auto& levels = GameData::CategoryLevel();
  const auto found = levels.find(category);
  // Zero makes an unlisted category open at once, as no level from 0 up is below it.
  return found != levels.end() ? found->second : 0;
}

bool PausePanelShown() { return PausePanel::single && PausePanel::single->node().activeInHierarchy(); }

/// The shop's coin offers over the roll, which vanishes beneath it.
void OpenShopOverRoll() {
  Panel* shop = PanelCatalogue::Find(PanelId::shopPanel);
  if (!shop || !PanelManager::single) return;
  // The page is selected before the shop opens, so it comes up on the coin offers.
  ShoppingPanel::Select(ShopPage::Coins);
  PanelManager::single->SetSubPanel(shop);
  PanelManager::single->OpenSubPanel();
}

}  // namespace

void RollingPanel::OnEnable() {
  Rolling();
  if (!CoinPanel::single) return;
  // After the tutorial the coins show above the mask: they pay for the re-roll.
  if (RollStep() > RollGuide::kRerollStep) {
    CoinPanel::single->SetHighSorting();
  } else {
    CoinPanel::single->SetNormalSorting();
  }
}

void RollingPanel::SetButtons(engine::Button& close, engine::Button& reroll) {
  clicks_.clear();
  clicks_.push_back(close.onClick.Subscribe([this] { Close(); }));
  clicks_.push_back(reroll.onClick.Subscribe([this] { Rerolling(); }));
}

int RollingPanel::RollStep() const { return guide ? guide->GetRollStep() : RollGuide::kFinishedStep; }

int RollingPanel::SlotCount() const {
  // With two open categories and three slots this gives 2, which keeps the draw within what
  // PickRandom can supply.
  return static_cast<int>(std::min(items.size(), unlock_Category.size()));
}

void RollingPanel::UpdateCategoryList() {
  unlock_Category.clear();
  lock_Category.clear();
  newCategory.clear();
  const int level = GameCommon::level();
  for (const std::string& entry : GameData::CategoryList()) {
    const int unlockLevel = UnlockLevelOf(entry);
    if (level < unlockLevel) {
      lock_Category.push_back(entry);
      continue;
    }
    unlock_Category.push_back(entry);
    // Level 1 is excluded, so the starting categories do not count as new. If several unlock at
    // the same level, the last in list order wins.
    if (level > 1 && unlockLevel == level && GameCommon::GetQuestionIndex(entry) < 1) newCategory = entry;
  }
  if (title) {
    title->text = FormatText(LanguageService::GetStringByKey("select_title", "Level {0}: Pick a category"),
                             {std::to_string(level)});
  }
  ShowNextCategory();
}

void RollingPanel::ShowNextCategory() {
  if (!nextCategory) return;
  if (lock_Category.empty()) {
    nextCategory->text.clear();
    return;
  }
  // The first locked entry in list order, which is the nearest unlock as long as the list is
  // sorted by level.
  const std::string& next = lock_Category.front();
  nextCategory->text = FormatText(LanguageService::GetStringByKey("select_text2", "Next: {0} at level {1}"),
                                  {LanguageService::GetStringByKey(next, next), std::to_string(UnlockLevelOf(next))});
}

std::vector<std::string> RollingPanel::GetRandom(const std::vector<std::string>& nums, int count) {
  return PickRandom(nums, count);
}

void RollingPanel::SetItems(const std::vector<std::string>& shown) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i]) continue;
    // Slots beyond the shown entries are hidden, so a short list leaves no stale category on
    // screen.
    items[i]->node().SetActive(i < shown.size());
    if (i < shown.size()) items[i]->SetCategory(shown[i]);
  }
}

void RollingPanel::SetItemsEnabled(bool enabled) {
  for (RollingItem* item : items) {
    if (item) item->enable = enabled;
  }
}

void RollingPanel::Rolling() {
  category.clear();
  UpdateCategoryList();

  SetItemsEnabled(false);
  for (const std::string& open : unlock_Category) engine::Log::Debug(open);
  // PickRandom returns nothing when there are fewer categories than slots, which is what triggers
  // the smaller draw below.
  category = GetRandom(unlock_Category, static_cast<int>(items.size()));
  // Too few open categories for a full roll: the slots offer the ones there are.
  if (category.empty()) category = GetRandom(unlock_Category, SlotCount());
  // The new category replaces the first pick just when the draw missed it, so the result keeps
  // distinct entries. It must also be the last open one in list order. The non-empty category
  // check also guarantees that back() has an element.
  if (!category.empty() && !newCategory.empty() && !Contains(category, newCategory) &&
      newCategory == unlock_Category.back()) {
    category[0] = newCategory;
  }
  for (const std::string& rolled : category) AnalyticsMsg::Report_CategoryRolling(rolled);
  // Sequences from an earlier roll are stopped first, otherwise two spins would write to the same
  // slots. Spin starts ahead of Lights because it sets isRolling, and Lights quits as soon as it
  // finds that flag false.
  StopSequence("Spin");
  StopSequence("Lights");
  StartSequence(Spin(), "Spin");
  StartSequence(Lights(), "Lights");
}

engine::Sequence RollingPanel::Spin() {
  isRolling = true;
  const bool wasReroll = !guide || guide->wasReroll;
  engine::Log::Debug(std::string("Was Reroll ") + (wasReroll ? "True" : "False"));
  if ((!wasReroll || RollStep() == RollGuide::kRerollStep) && reroll_price) {
    reroll_price->text = std::string("<color=") + kFreeColor + ">" +
                         LanguageService::GetStringByKey("Free", "FREE") + "</color>";
  }
  for (int s = 0; s < kSpinSteps; ++s) {
    // Every step fills all slots with random categories, then the loop below overwrites those that
    // have settled, so they appear to stand still.
    SetItems(GetRandom(unlock_Category, SlotCount()));
    // The bound is negative until step 17, so nothing settles before then. Step 17 fixes slot 0,
    // step 18 slots 0 and 1, and step 19 all three.
    for (int i = 0; i <= s - kFirstSettledStep && i < static_cast<int>(category.size()); ++i) {
      if (!items[static_cast<size_t>(i)]) continue;
      RollingItem& item = *items[static_cast<size_t>(i)];
      item.SetCategory(category[static_cast<size_t>(i)]);
      // SetCategory drops the new tag, so it has to be put back on each step after it.
      if (item.category == newCategory) item.SetNew(true);
      // Only the slot settling at this very step gets the punch; earlier ones are rewritten
      // without it.
      if (i == s - kFirstSettledStep) engine::Tweens::PunchScale(item.node(), {0.08f, 0.08f}, 0.25f, 6);
    }
    co_await engine::Wait(kSpinStep);
  }
  // The slots accept presses and the flag is cleared before the guide is told, so its next step
  // starts from a finished roll.
  SetItemsEnabled(true);
  isRolling = false;
  if (guide) guide->RollingStep();
}

engine::Sequence RollingPanel::Lights() {
  bool second = true;
  // Checked once per 0.2 s blink, so the lights stop by themselves shortly after the spin clears
  // the flag.
  while (isRolling) {
    if (light1) light1->SetActive(!second);
    if (light2) light2->SetActive(second);
    second = !second;
    co_await engine::Wait(kLightStep);
  }
}

void RollingPanel::Rerolling() {
  if (isRolling) return;
  if (GameCommon::totalCoin() < kRerollPrice) {
    OpenShopOverRoll();
    return;
  }
  // The track moves on before Rolling is called again; at the re-roll step the next Spin would
  // label the price as free once more.
  if (guide && guide->GetRollStep() == RollGuide::kRerollStep) guide->SetGuideRollStep(RollGuide::kFinishedStep);
  AudioManager::Play(&AudioManager::click);
  if (!guide || guide->wasReroll) {
    PayCoins(kRerollPrice);
  } else {
    // Uses up the free re-roll: later ones are paid, and the label returns to the 15-coin price.
    guide->wasReroll = true;
    if (reroll_price) reroll_price->text = std::to_string(kRerollPrice);
  }
  // Logs the categories being given up, so it must come before Rolling clears the list.
  for (const std::string& shown : category) AnalyticsMsg::Report_Rerolling(shown);
  Rolling();
}

void RollingPanel::Close() {
  // Ignored while the slots spin or when the pause panel is already showing.
  if (isRolling || PausePanelShown()) return;
  AudioManager::Play(&AudioManager::click);
  if (PanelManager::single) PanelManager::single->OpenPausePanel();
}

}  // namespace game
