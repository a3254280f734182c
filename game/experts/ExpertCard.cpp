/*
 * Fills the expert detail card and carries out its two trades: cards and coins for a level, or a
 * full expert's spare cards for coins. InitExpertCard stores a pointer to the record it is given,
 * and later steps read and change the expert through it, so that record must outlive its display.
 * After a trade the card refreshes itself and has ExpertItemParent redraw the matching grid cell.
 * AddExpertCard builds the nodes and wires the buttons; the expert's data arrives with
 * InitExpertCard.
 */
#include "game/experts/ExpertCard.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/experts/ExpertItem.h"
#include "game/experts/ExpertItemParent.h"
#include "game/experts/ExpertManager.h"
#include "game/experts/ExpertUpgrade.h"
#include "game/experts/SkillItem.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/shell/AudioManager.h"
#include "game/shell/DialogLook.h"
#include "game/shell/Panel.h"
#include "game/shell/PanelCatalogue.h"
#include "game/shell/PanelManager.h"
#include "game/shell/ShoppingPanel.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr engine::Vec2 kDialogSize{940.0f, 1300.0f};
constexpr float kSkillWidth = 300.0f;
constexpr engine::Color kTrack = engine::Color::Hex(0x2b1d5c);

}  // namespace

void ExpertCard::InitExpertCard(Expert& shown, bool isupAnim) {
  // The one card is reused, so the previous expert's rows are destroyed before new ones are added.
  for (SkillItem* row : skillitems) engine::Node::Destroy(&row->node());
  skillitems.clear();
  expert = &shown;
  if (cardType) PaintRoundedBox(*cardType, ExpertItem::QualityColor(expert->quality));
  if (name) name->text = LanguageService::GetStringByKey(expert->name, expert->name);
  if (level) {
    level->text =
        FormatText(LanguageService::GetStringByKey("expert_level", "Level {0}"), {std::to_string(expert->level)});
  }
  if (needcoinText) needcoinText->text = std::to_string(needupCoin());
  if (expertHead) expertHead->sprite = ExpertManager::GetExpertIcon(expert->name);
  if (skillparent) {
    for (size_t i = 0; i < expert->skills.size(); ++i) {
      // Two columns around the centre: skill 0 sits at (-155, 120), skill 1 at (155, 120) and
      // skill 2 at (-155, 0).
      const float x = (static_cast<float>(i % 2) - 0.5f) * 310.0f;
      const float y = (1.0f - static_cast<float>(i / 2)) * 120.0f;
      SkillItem& row = AddSkillItem(*skillparent, ("Skill" + std::to_string(i)).c_str(), {x, y}, kSkillWidth);
      row.Init(expert->skills[i], isupAnim);
      skillitems.push_back(&row);
    }
  }
  UpdateButton();
  // A full expert needs no more cards, and for 0 ShowCardProgress draws a full bar. SetBar reads
  // needCardNum, so it has to come after this.
  needCardNum = isFullLevel() ? 0 : ExpertUpgrade::NeedCardNumber(expert->level);
  SetBar(true);
}

void ExpertCard::SetBar(bool tween) {
  if (expert) ShowCardProgress(fillamoutImg, partText, ExpertManager::GetCardNumber(expert->name), needCardNum, tween);
}

void ExpertCard::UpdateButton() {
  if (!expert) return;
  const bool full = isFullLevel();
  // Both buttons lie on the same spot of the dialog, so only one may be active at a time.
  if (upgradebtn) upgradebtn->SetActive(!full);
  if (convert) convert->SetActive(full);
  if (full && convertText) {
    convertText->text = FormatText(
        LanguageService::GetStringByKey("ConvertCoin", "Convert {0} cards\n{1} coins each"),
        {std::to_string(ExpertManager::GetCardNumber(expert->name)), std::to_string(ExpertUpgrade::CardCoinRate(expert->quality))});
  }
}

void ExpertCard::Upgrade() {
  if (!expert || !isUpEnough()) return;
  // Read before the upgrade, since the price depends on the current level.
  const int price = needupCoin();
  // Too few coins: the shop opens, and neither cards nor coins are touched.
  if (GameCommon::totalCoin() < price) {
    ShoppingPanel::OpenOn(ShopPage::Coins);
    return;
  }
  AudioManager::Play(&AudioManager::click);
  PayCoins(price);
  const auto raised = ExpertUpgrade::Upgrade(*expert);
  if (!raised) return;
  InitExpertCard(*expert, true);
  // InitExpertCard has just rebuilt the rows, so the animation can only start now, on the new
  // ones. UpAnim gets the new level less one: a skill now at level 3 passes 2. The size check
  // covers a card without skillparent, which has no rows.
  for (size_t index : *raised) {
    if (index < skillitems.size()) skillitems[index]->UpAnim(expert->skills[index].level - 1);
  }
  if (ExpertItemParent::single) ExpertItemParent::single->UpdateItem(*expert);
}

void ExpertCard::convertToCoin() {
  if (!expert || !isFullLevel()) return;
  const int held = ExpertManager::GetCardNumber(expert->name);
  if (held <= 0) return;
  // One reading of the card count serves both sides of the trade: 4 cards at a rate of 50 give 200
  // coins and take 4 cards off.
  GainCoins(held * ExpertUpgrade::CardCoinRate(expert->quality), true);
  ExpertManager::AddCardNumber(expert->name, -held);
  SetBar(true);
  // The convert button's text contains the card count, so it needs refreshing too.
  UpdateButton();
  if (ExpertItemParent::single) ExpertItemParent::single->UpdateItem(*expert);
}

bool ExpertCard::isUpEnough() const { return expert && ExpertManager::isUpEnough(*expert); }

bool ExpertCard::isFullLevel() const { return !expert || ExpertManager::isFullLevel(*expert); }

int ExpertCard::needupCoin() const { return expert ? ExpertUpgrade::NeedCoinNumber(expert->level) : 0; }

void ExpertCard::Close() {
  if (PanelManager::single) PanelManager::single->CloseExpertCard();
  AudioManager::Play(&AudioManager::click);
}

void ExpertCard::SetButtons(engine::Button& upgrade, engine::Button& convertButton, engine::Button& close) {
  clicks_.clear();
  clicks_.push_back(upgrade.onClick.Subscribe([this] { Upgrade(); }));
  clicks_.push_back(convertButton.onClick.Subscribe([this] { convertToCoin(); }));
  clicks_.push_back(close.onClick.Subscribe([this] { Close(); }));
}

ExpertCard& AddExpertCard(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& dialog =
      AddDialog(canvas, "ExpertCard", kDialogSize, LanguageService::GetStringByKey("experts_title", "Experts"), look);
  engine::Node& frame = AddRoundedBox(dialog, "Frame", {0.0f, 330.0f}, {420.0f, 420.0f}, 50.0f, look.ribbon);
  // Inner covers the middle of the frame and leaves a border of (420 - 370) / 2 = 25 in the
  // quality's colour.
  AddRoundedBox(dialog, "Inner", {0.0f, 330.0f}, {370.0f, 370.0f}, 40.0f, look.card);
  engine::Image& head = AddImage(dialog, "Head", "", {0.0f, 330.0f}, {330.0f, 330.0f}, engine::Color::White(), true);
  engine::Text& name = AddText(dialog, "Name", "", {0.0f, 70.0f}, {800.0f, 80.0f}, 58, look.text);
  engine::Text& level = AddText(dialog, "Level", "", {0.0f, 0.0f}, {600.0f, 60.0f}, 42, look.text);

  engine::Node& skills = dialog.AddChild("Skills");
  skills.rect().anchoredPosition = {0.0f, -240.0f};
  skills.rect().sizeDelta = {700.0f, 360.0f};

  engine::Node& track = AddRoundedBox(dialog, "Track", {0.0f, -420.0f}, {640.0f, 64.0f}, 32.0f, kTrack);
  engine::Image& fill = AddImage(track, "Fill", "", {0.0f, 0.0f}, {610.0f, 42.0f}, look.primary);
  // ShowCardProgress works through fillAmount, which the horizontal fill method turns into the
  // bar's length.
  fill.fillMethod = engine::FillMethod::Horizontal;
  engine::Text& parts = AddText(track, "Parts", "", {0.0f, 0.0f}, {600.0f, 56.0f}, 40, engine::Color::White());

  engine::Button& upgrade = AddDialogButton(dialog, "Upgrade", LanguageService::GetStringByKey("expert_upgrade", "Upgrade"),
                                            {0.0f, -540.0f}, {560.0f, 130.0f}, ButtonKind::Primary, look);
  // The label moves left to make room for the coin and the price, whose box ends at 225 + 55 =
  // 280, the button's right edge. AddDialogButton has to name its text node Label, as Find goes by
  // that name here and for convertText.
  upgrade.node().Find("Label")->rect().anchoredPosition.x = -70.0f;
  AddCoinIcon(upgrade.node(), {150.0f, 0.0f}, 64.0f);
  engine::Text& price = AddText(upgrade.node(), "Price", "", {225.0f, 0.0f}, {110.0f, 70.0f}, 46, look.primaryText);
  engine::Button& convert = AddDialogButton(dialog, "Convert", "", {0.0f, -540.0f}, {640.0f, 130.0f},
                                            ButtonKind::Secondary, look);
  engine::Button& close = AddDialogCloseButton(dialog, look);
  // The Panel first: the dialog's Awake looks for it.
  dialog.AddComponent<Panel>();
  auto& card = dialog.AddComponent<ExpertCard>();
  card.cardType = &frame;
  card.expertHead = &head;
  card.name = &name;
  card.level = &level;
  card.skillparent = &skills;
  card.fillamoutImg = &fill;
  card.partText = &parts;
  card.needcoinText = &price;
  card.upgradebtn = &upgrade.node();
  card.convert = &convert.node();
  card.convertText = convert.node().Find("Label")->GetComponent<engine::Text>();
  // Smaller type, as the default convert text takes two lines.
  card.convertText->fontSize = 38;
  card.SetButtons(upgrade, convert, close);
  return card;
}

}  // namespace game
