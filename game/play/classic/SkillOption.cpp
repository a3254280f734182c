/*
 * Builds an expert's row, binds it to an expert and a category, and turns a tap into a call of
 * that expert. A tap runs through OnClick, which picks the free call, the energy call or the shop;
 * both kinds of call share CallExpert and settle their cost afterwards. In the "NotLimited" form a
 * saved time stamp per expert decides when a row is ready again, while in the other form beUsed
 * spends the row after one call. The row must be built, then given its expert by Init, before taps
 * have an effect.
 */
#include "game/play/classic/SkillOption.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experiments/ExpertTest.h"
#include "game/experts/Expert.h"
#include "game/experts/ExpertItem.h"
#include "game/experts/ExpertManager.h"
#include "game/experts/SkillItem.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/play/classic/ExpertCaller.h"
#include "game/play/classic/ExpertPanel.h"
#include "game/play/classic/GameControl.h"
#include "game/play/classic/HelpPanel.h"
#include "game/play/classic/SkillUseBtn.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ShoppingPanel.h"
#include "game/shell/ThemePalette.h"
#include "game/state/GameCommon.h"
#include "game/state/MPlayerPrefs.h"
#include "game/state/TolerantDate.h"

namespace game {
namespace {

constexpr float kRowHeight = 190.0f;
constexpr engine::Color kDarkText = engine::Color::Hex(0x2b1d5c);
/// The plate of a row already called, recharging or not owned: muted, the name still readable.
constexpr engine::Color kUsedPlate = engine::Color::Hex(0x9d94c8);

bool NotLimited() { return ExpertTest::GetItemType() == "NotLimited"; }

std::string FreeTimeKey(const Expert& expert) { return FormatText(SkillOption::kFreeTimeKey, {expert.name}); }

// The unused first call counts as payment, so a player without energy still gets it.
bool CanPay() { return GameCommon::energy() >= ExpertCaller::price() || ExpertCaller::FirstCallIsFree(); }

}  // namespace

// Reading the clock can also write it: an expert without a stamp gets one 999 hours back. That is
// 3,596,400 seconds, far beyond freetime, so a newly seen expert is ready at once.
int SkillOption::CountFreeTime(const Expert& expert) {
  const std::string key = FreeTimeKey(expert);
  const engine::DateTime now = TolerantDate::Now();
  if (!MPlayerPrefs::HasKey(key)) {
    MPlayerPrefs::SetString(key, TolerantDate::Write(now.AddSeconds(-int64_t{kNeverCalledHours} * 3600)));
  }
  const int64_t seconds = now.SecondsSince(TolerantDate::Parse(MPlayerPrefs::GetString(key)));
  // The difference is clamped before it is narrowed to int. It is negative if the clock now reads
  // earlier than the stamp, and CheckTime then treats the expert as still recharging.
  return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The limit is inclusive: 14400 seconds is ready, 14399 is not.
bool SkillOption::CheckTime(const Expert& expert) { return CountFreeTime(expert) >= freetime; }

int SkillOption::CountFreeTime() const { return expert ? CountFreeTime(*expert) : 0; }

bool SkillOption::CheckTime() const { return CountFreeTime() >= freetime; }

void SkillOption::ResetFreeTime() {
  engine::Log::Debug("Reset FreeTime");
  if (expert) MPlayerPrefs::SetString(FreeTimeKey(*expert), TolerantDate::Write(TolerantDate::Now()));
}

void SkillOption::ShowPlate(bool used) {
  if (type) PaintRoundedBox(*type, used ? usedSpr : unusedSpr);
  if (name) name->color = used ? engine::Color::White() : kDarkText;
}

// Keeps a pointer to the entry rather than a copy, so the entry must outlive the row's use of it.
// Level 0 means not owned.
void SkillOption::Init(Expert& shown, const std::string& category) {
  expert = &shown;
  if (name) name->text = LanguageService::GetStringByKey(shown.name, shown.name);
  if (expertHead) expertHead->sprite = ExpertManager::GetExpertIcon(shown.name);
  if (const Skill* own = shown.GetSkill(category)) skill = *own;
  if (skillItem) skillItem->Init(skill, false);
  if (qulityImg) PaintRoundedBox(*qulityImg, ExpertItem::QualityColor(shown.quality));
  const bool owned = shown.level != 0;
  if (mask) {
    mask->SetActive(!owned);
    if (auto* silhouette = mask->GetComponent<engine::Image>()) {
      silhouette->sprite = ExpertManager::GetExpertIcon_Shadow(shown.name);
    }
  }
  if (useBtn) useBtn->node().SetActive(owned);
  if (owned) {
    ShowPlate(beUsed);
  } else {
    ShowPlate(true);
    // Must follow ShowPlate, which has just turned the name white for the muted plate.
    if (name) name->color = kDarkText;
  }
  if (useBtn) useBtn->SetButton();
}

void SkillOption::Update() {
  // In the other form the plate changes only through Init and a call, so there is nothing to
  // follow per frame.
  if (!NotLimited() || !expert || expert->level == 0) return;
  ShowPlate(!CheckTime());
  if (useBtn) useBtn->SetButton();
}

void SkillOption::OnClick() {
  engine::Log::Debug("OnClick");
  if (!expert || expert->level == 0 || beUsed) return;
  if (NotLimited()) {
    engine::Log::Debug("Test");
    // A recharged free call is taken before energy is considered, so a ready expert never costs
    // anything. This branch leaves beUsed alone, and the row can be tapped again later.
    if (CheckTime()) {
      OnClick_Free();
    } else if (CanPay()) {
      OnClick_30Energy();
    } else {
      ShoppingPanel::OpenOn(ShopPage::Energy);
    }
    return;
  }
  // Checked before anything is marked, so a tap that ends in the shop does not use up the row.
  if (!CanPay()) {
    ShoppingPanel::OpenOn(ShopPage::Energy);
    return;
  }
  beUsed = true;
  Remove_From_UnusedList();
  ShowPlate(true);
  OnClick_30Energy();
}

// Requires a set expert, which OnClick has checked. The help panel receives the expert before it
// is opened in place of the expert panel.
void SkillOption::CallExpert() {
  if (HelpPanel::single) HelpPanel::single->Init(*expert);
  if (PanelManager::single) {
    PanelManager::single->CloseExpertPanel();
    PanelManager::single->OpenHelpPanel();
  }
  AudioManager::Play(&AudioManager::click);
  AnalyticsMsg::Report_ClickBoostExpert(ExpertCaller::single ? ExpertCaller::single->Category : skill.category,
                                        expert->name, skill.level);
  if (ExpertCaller::single) ExpertCaller::single->SetUsed();
}

void SkillOption::OnClick_Free() {
  engine::Log::Debug("Free");
  CallExpert();
  ResetFreeTime();
  // A call that is free by the clock also uses up the free first call, so the next call of a
  // recharging expert is charged.
  if (ExpertCaller::FirstCallIsFree()) MPlayerPrefs::SetInt(ExpertCaller::kFirstUseKey, 1);
}

void SkillOption::OnClick_30Energy() {
  engine::Log::Debug("30Energy");
  CallExpert();
  // The flag decides between the two costs: the first call sets it and takes no energy, later ones
  // pay the price. The expert's recharge stamp is not touched on this path.
  if (ExpertCaller::FirstCallIsFree()) {
    MPlayerPrefs::SetInt(ExpertCaller::kFirstUseKey, 1);
  } else {
    PayEnergy(ExpertCaller::price());
  }
}

void SkillOption::Remove_From_UnusedList() {
  ExpertPanel* panel = ExpertPanel::single;
  if (!panel || !expert) return;
  std::erase(panel->unusedList, expert);
  panel->usedList.push_back(expert);
  // The row goes after the last row not yet used, ahead of the used and the locked ones.
  auto& rows = panel->optionsList;
  // The row leaves the list before the search, so it cannot be found as its own neighbour. With
  // rows A, B, C (used) and D (locked), calling A gives B, A, C, D; with no used or locked row it
  // goes to the end.
  std::erase(rows, this);
  auto at = std::find_if(rows.begin(), rows.end(),
                         [](const SkillOption* row) { return row->beUsed || !row->expert || row->expert->level == 0; });
  rows.insert(at, this);
  panel->UpdateList();
}

void SkillOption::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

SkillOption& AddSkillOption(engine::Node& parent, const std::string& name, engine::Vec2 pos, float width, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& row = parent.AddChild(name);
  row.rect().anchoredPosition = pos;
  row.rect().sizeDelta = {width, kRowHeight};
  auto& option = row.AddComponent<SkillOption>();
  option.usedSpr = kUsedPlate;
  option.unusedSpr = Palette(themeId).rowTint;
  option.type = &AddRoundedBox(row, "Type", {0.0f, 0.0f}, {width, kRowHeight}, 40.0f, engine::Color::White());
  const float left = -width / 2.0f;
  // Three centred layers form the portrait: the 160 quality box shows as a 12-wide border around
  // the 136 inner box, which holds the 124 head.
  option.qulityImg = &AddRoundedBox(row, "Quality", {left + 100.0f, 0.0f}, {160.0f, 160.0f}, 30.0f, look.ribbon);
  AddRoundedBox(row, "Inner", {left + 100.0f, 0.0f}, {136.0f, 136.0f}, 24.0f, engine::Color::White());
  option.expertHead = &AddImage(row, "Head", "", {left + 100.0f, 0.0f}, {124.0f, 124.0f}, engine::Color::White(), true);
  option.name = &AddText(row, "Name", "", {left + 330.0f, 45.0f}, {280.0f, 70.0f}, 44, kDarkText);
  option.skillItem = &AddSkillItem(row, "Skill", {left + 340.0f, -40.0f}, 320.0f);

  engine::Node& use = row.AddChild("UseBtn");
  use.rect().anchoredPosition = {width / 2.0f - 130.0f, 0.0f};
  use.rect().sizeDelta = {220.0f, 130.0f};
  auto& useBtn = use.AddComponent<SkillUseBtn>();
  useBtn.skillOption = &option;
  engine::Node& free = AddRoundedBox(use, "Free", {0.0f, 0.0f}, {220.0f, 110.0f}, 40.0f, look.primary);
  AddText(free, "Label", LanguageService::GetStringByKey("Free", "FREE"), {0.0f, 0.0f}, {200.0f, 90.0f}, 48,
          look.primaryText);
  // Same place and size as the free face; SkillUseBtn::SetButton shows one of the two.
  engine::Node& priced = AddRoundedBox(use, "Price", {0.0f, 0.0f}, {220.0f, 110.0f}, 40.0f, look.secondary);
  AddImage(priced, "Energy", "counters/energy", {-55.0f, 8.0f}, {64.0f, 64.0f}, engine::Color::White(), true);
  useBtn.priceText = &AddText(priced, "Amount", "", {35.0f, 8.0f}, {110.0f, 70.0f}, 48, look.secondaryText);
  useBtn.retimeText = &AddText(priced, "Time", "", {0.0f, -38.0f}, {200.0f, 36.0f}, 28, look.secondaryText);
  useBtn.freeBtn = &free;
  useBtn.priceBtn = &priced;
  option.useBtn = &useBtn;

  // The silhouette over the portrait of an expert not owned yet.
  option.mask = &AddImage(row, "Mask", "", {left + 100.0f, 0.0f}, {124.0f, 124.0f}, engine::Color::White(), true).node();
  option.mask->SetActive(false);
  // A transparent sheet over the full row receives taps, so the whole row acts as the button, not
  // just the call face.
  AddImage(row, "Hit", "", {0.0f, 0.0f}, {width, kRowHeight}, engine::Color::Clear()).raycastTarget = true;
  row.AddComponent<ButtonAnim>();
  option.SetButton(row.AddComponent<engine::Button>());
  return option;
}

}  // namespace game
