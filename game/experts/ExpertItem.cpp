/*
 * Shows one expert as a cell and, in the collection, unlocks it without a tap once enough cards
 * are held. Init and UpdateCard copy the record into the cell and set needCardNum, which
 * isUpEnough compares with the cards held. The unlock changes the live record in ExpertManager's
 * table, found by name, and the cell then copies it again. A tap hands that live record to
 * ExpertCard, where the paid upgrades happen.
 */
#include "game/experts/ExpertItem.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/ExpertCard.h"
#include "game/experts/ExpertManager.h"
#include "game/experts/ExpertUpgrade.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/PanelManager.h"

namespace game {
namespace {

// Frames of the low, mid and high qualities: bronze, silver-blue, gold.
constexpr std::array<engine::Color, Quality::kCount> kQualityFrames = {
    engine::Color::Hex(0xc98a4b), engine::Color::Hex(0x6fa8dc), engine::Color::Hex(0xffc83d)};
constexpr engine::Color kTrack = engine::Color::Hex(0x2b1d5c);

}  // namespace

engine::Color ExpertItem::QualityColor(int quality) {
  if (quality < 0 || quality >= Quality::kCount) quality = Quality::low;
  return kQualityFrames[static_cast<size_t>(quality)];
}

void ExpertItem::ShowLooks() {
  if (head) head->sprite = ExpertManager::GetExpertIcon(expert.name);
  if (levelText) {
    levelText->text =
        FormatText(LanguageService::GetStringByKey("expert_level", "Level {0}"), {std::to_string(expert.level)});
  }
  if (cardBase) PaintRoundedBox(*cardBase, QualityColor(expert.quality));
}

void ShowCardProgress(engine::Image* fill, engine::Text* label, int held, int needed, bool tween) {
  // needed <= 0 is tested first, so the division never sees zero. 3 of 4 cards give 0.75, 6 of 4
  // give 1, and a negative count gives 0; the label still shows the raw numbers, such as 6/4.
  const float part =
      needed <= 0 || held >= needed ? 1.0f : std::max(0.0f, static_cast<float>(held) / static_cast<float>(needed));
  if (fill) {
    // A tween still running from an earlier call would overwrite the value set below.
    engine::Tweens::Kill(fill->node());
    if (tween && part < 1.0f) {
      engine::Tweens::FillAmount(*fill, part, ExpertItem::kFillSeconds).Ease(engine::Ease::OutQuad);
    } else {
      fill->fillAmount = part;
    }
  }
  if (label) label->text = FormatText("{0}/{1}", {std::to_string(held), std::to_string(needed)});
}

void ExpertItem::SetBar(int held, int needed, bool tween) {
  ShowCardProgress(fillAmoutImg, partsText, held, needed, tween);
}

void ExpertItem::Init(const Expert& shown) {
  expert = shown;
  ShowLooks();
  if (lockImg) lockImg->sprite = ExpertManager::GetExpertIcon_Shadow(expert.name);
  // Outside the collection the cell just displays: no lock, no dot and no automatic unlock.
  if (!inCollection) {
    if (lockImg) lockImg->node().SetActive(false);
    if (redPoint) redPoint->SetActive(false);
    needCardNum = ExpertUpgrade::NeedCardNumber(expert.level);
    SetBar(ExpertManager::GetCardNumber(expert.name), needCardNum, false);
    return;
  }
  // Must be set before isUpEnough is asked, here or in Upgrade, because that compares against this
  // field.
  needCardNum = isFullLevel() ? 0 : ExpertUpgrade::NeedCardNumber(expert.level);
  const int held = ExpertManager::GetCardNumber(expert.name);
  if (expert.level > 0) {
    if (lockImg) lockImg->node().SetActive(false);
  } else if (held <= 0) {
    if (lockImg) lockImg->node().SetActive(true);
  } else {
    // Unlocking re-runs Init, which draws the unlocked expert with its remaining cards.
    Upgrade();
    ShowRedPoint();
    return;
  }
  // Two reasons for the dot: the cards for the next level are there, or a full expert holds cards
  // to turn into coins. isUpEnough is false for a full expert, hence the separate test.
  if (isUpEnough() || (isFullLevel() && held > 0)) {
    ShowRedPoint();
  } else {
    HideRedPoint();
  }
  SetBar(held, needCardNum, false);
}

void ExpertItem::UpdateCard(const Expert& shown) {
  expert = shown;
  ShowLooks();
  const int held = ExpertManager::GetCardNumber(expert.name);
  if (isFullLevel()) {
    needCardNum = 0;
    if (fillAmoutImg) fillAmoutImg->fillAmount = held < 0 ? 0.0f : 1.0f;
    if (partsText) partsText->text = FormatText("{0}/{1}", {std::to_string(held), "0"});
    return;
  }
  needCardNum = ExpertUpgrade::NeedCardNumber(expert.level);
  // Tweened, so the bar visibly moves from its former fill to the new count.
  SetBar(held, needCardNum, true);
}

void ExpertItem::UpdateCard() {
  auto& table = ExpertManager::ExpertList_name_expert();
  auto it = table.find(expert.name);
  UpdateCard(it != table.end() ? it->second : expert);
}

void ExpertItem::Upgrade() {
  Expert* live = nullptr;
  auto& table = ExpertManager::ExpertList_name_expert();
  if (auto it = table.find(expert.name); it != table.end()) live = &it->second;
  // The upgrade below goes to the live record, as expert is a copy. It is skipped for a name not
  // in the table, an expert already unlocked or too few cards.
  if (!live || expert.level > 0 || !isUpEnough()) return;
  if (!ExpertUpgrade::Upgrade(*live)) return;
  if (inCollection) {
    // Init called this method for a locked expert; the live record now has a level above 0, so
    // this inner run takes the unlocked branch and the nesting ends.
    Init(*live);
    // Init of an unlocked expert decides the dot from what is left; the unlock itself shows one.
    ShowRedPoint();
  } else {
    expert = *live;
  }
}

bool ExpertItem::isUpEnough() const {
  // Relies on needCardNum from the last Init or UpdateCard; the card count itself is read fresh.
  return !isFullLevel() && ExpertManager::GetCardNumber(expert.name) >= needCardNum;
}

bool ExpertItem::isFullLevel() const { return ExpertManager::isFullLevel(expert); }

int ExpertItem::needupCoin() const { return ExpertUpgrade::NeedCoinNumber(expert.level); }

void ExpertItem::ShowRedPoint() {
  if (inCollection && redPoint) redPoint->SetActive(true);
}

void ExpertItem::HideRedPoint() {
  if (redPoint) redPoint->SetActive(false);
}

void ExpertItem::OnClick() {
  if (!inCollection || expert.level <= 0) return;
  engine::Log::Debug("Open card :" + expert.name);
  AudioManager::Play(&AudioManager::click);
  if (ExpertCard::single) {
    auto& table = ExpertManager::ExpertList_name_expert();
    // The card keeps a pointer to the record, so it gets the table entry and not this cell's copy.
    // It is filled before the panel opens, so the former expert is not shown first.
    if (auto it = table.find(expert.name); it != table.end()) ExpertCard::single->InitExpertCard(it->second, false);
  }
  if (PanelManager::single) PanelManager::single->OpenExpertCard();
  // The dot goes once the card is opened; the next Init decides it again.
  HideRedPoint();
}

void ExpertItem::SetButton(engine::Button& button) {
  click_ = button.onClick.Subscribe([this] { OnClick(); });
}

ExpertItem& AddExpertItem(engine::Node& parent, const std::string& name, engine::Vec2 pos, const DialogLook& look) {
  engine::Node& cell = parent.AddChild(name);
  cell.rect().anchoredPosition = pos;
  cell.rect().sizeDelta = {280.0f, 340.0f};
  auto& item = cell.AddComponent<ExpertItem>();
  item.cardBase = &AddRoundedBox(cell, "Frame", {0.0f, 0.0f}, {280.0f, 340.0f}, 40.0f, ExpertItem::QualityColor(Quality::low));
  AddRoundedBox(cell, "Inner", {0.0f, 30.0f}, {244.0f, 244.0f}, 30.0f, look.card);
  item.head = &AddImage(cell, "Head", "", {0.0f, 30.0f}, {200.0f, 200.0f}, engine::Color::White(), true);
  item.lockImg = &AddImage(cell, "Lock", "", {0.0f, 30.0f}, {200.0f, 200.0f}, engine::Color::White(), true);
  item.levelText = &AddText(cell, "Level", "", {0.0f, 128.0f}, {240.0f, 44.0f}, 30, look.text);
  engine::Node& track = AddRoundedBox(cell, "Track", {0.0f, -130.0f}, {244.0f, 50.0f}, 25.0f, kTrack);
  item.fillAmoutImg = &AddImage(track, "Fill", "", {0.0f, 0.0f}, {220.0f, 34.0f}, look.primary);
  item.fillAmoutImg->fillMethod = engine::FillMethod::Horizontal;
  item.partsText = &AddText(track, "Parts", "", {0.0f, 0.0f}, {220.0f, 44.0f}, 32, engine::Color::White());
  item.redPoint = &AddNewDot(cell, {118.0f, 148.0f}, 44.0f).node();
  item.redPoint->SetActive(false);
  cell.AddComponent<ButtonAnim>();
  // This clear image covers the whole cell of 280 by 340 and takes the pointer, so the gaps
  // between the drawn parts react too.
  AddImage(cell, "Hit", "", {0.0f, 0.0f}, {280.0f, 340.0f}, engine::Color::Clear()).raycastTarget = true;
  item.SetButton(cell.AddComponent<engine::Button>());
  return item;
}

}  // namespace game
