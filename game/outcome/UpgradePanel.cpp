/*
 * Builds a hidden full-screen overlay and, on a level rise, pays the reward and plays it back.
 * Init loads the reward entry of the stored level ahead of time, so by the time Open runs
 * levelreward still belongs to the level being left. Open pays through GetReward, which fills
 * won_, and then starts the IconUpgrade sequence, whose last step lets Update close the panel.
 * ShownItems reads levelreward and won_ and settles which items are visible, where they stand and
 * in what order they fade in. Close runs Init again, so one panel serves rise after rise.
 */
#include "game/outcome/UpgradePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsMsg.h"
#include "game/experts/ExpertItem.h"
#include "game/experts/ExpertManager.h"
#include "game/i18n/LanguageService.h"
#include "game/outcome/CoinPanel.h"
#include "game/outcome/CounterLook.h"
#include "game/outcome/EnergyPanel.h"
#include "game/outcome/FamePanel.h"
#include "game/outcome/HeartShape.h"
#include "game/play/CoinPayment.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/play/classic/TimeFormat.h"
#include "game/shell/DialogLook.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

using Column = PlayerLevelManager::RewardColumn;

// The badge waits here at 1.6 times its size, then shrinks to scale 1 on its way to kTop.
constexpr engine::Vec2 kCenter{0.0f, 250.0f};
constexpr float kCenterScale = 1.6f;
constexpr engine::Vec2 kTop{0.0f, 480.0f};
// Serves as the item's width and as the spacing of the top row; the 230-wide plates therefore
// stand 20 apart.
constexpr float kItemWidth = 250.0f;
constexpr float kCardWidth = 300.0f;

// The item starts transparent and without a column of its own: IconUpgrade fades it in, and
// LayOutRow sets its x once the shown items are known.
engine::CanvasGroup& AddItem(engine::Node& parent, const char* name) {
  engine::Node& node = parent.AddChild(name);
  node.rect().sizeDelta = {kItemWidth, 260.0f};
  auto& group = node.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  return group;
}

// Call this before the item gets its icon: child(0) is the plate only while the item has no other
// children.
engine::Text& AddAmount(engine::CanvasGroup& item, const DialogLook& look) {
  AddRoundedBox(item.node(), "Plate", {0.0f, 0.0f}, {230.0f, 240.0f}, 40.0f, look.card);
  item.node().child(0)->SetAsFirstSibling();
  return AddText(item.node(), "Amount", "", {0.0f, -75.0f}, {220.0f, 70.0f}, 48, look.text);
}

// The node draws nothing; it only carries a position and scale that the badge copies or moves to.
engine::Node& AddMarker(engine::Node& canvas, const char* name, engine::Vec2 pos, float scale) {
  engine::Node& point = canvas.AddChild(name);
  point.rect().anchoredPosition = pos;
  point.rect().localScale = {scale, scale};
  return point;
}

/// Lays out the shown items of one row centred, `width` apart.
void LayOutRow(const std::vector<engine::CanvasGroup*>& items, float width) {
  // Three items 250 apart start at -(3 - 1) * 250 / 2 = -250 and stand at -250, 0 and 250; two
  // stand at -125 and 125. The cast comes before the subtraction, so an empty list cannot wrap
  // around.
  const float first = -(static_cast<float>(items.size()) - 1.0f) * width / 2.0f;
  for (size_t i = 0; i < items.size(); ++i) {
    items[i]->node().rect().anchoredPosition.x = first + width * static_cast<float>(i);
  }
}

}  // namespace

void UpgradePanel::Awake() {
  SceneSingle::Awake();
  Init();
  node().SetActive(false);
}

void UpgradePanel::Start() {}

bool UpgradePanel::isShowing() const { return node().activeInHierarchy(); }

// Levels past the end of the list keep the last picture: with 5 sprites, level 7 shows index 4. An
// empty list returns early because the upper bound of the clamp would be -1.
void UpgradePanel::SetBadge(int lev) {
  if (!levelIcon || iconsprites.empty()) return;
  const size_t index = static_cast<size_t>(std::clamp(lev, 0, static_cast<int>(iconsprites.size()) - 1));
  if (auto* image = levelIcon->GetComponent<engine::Image>()) image->sprite = iconsprites[index];
}

// Must run before the new level is stored, since Open pays whatever entry was read here. The
// fields may still be null on the first call from Awake, hence the checks.
void UpgradePanel::Init() {
  const int lev = PlayerLevelManager::level();
  levelreward = PlayerLevelManager::GetLevelReward(lev);
  if (nameText) nameText->text = LanguageService::GetStringByKey(PlayerLevelManager::GetGradeName(lev),
                                                                PlayerLevelManager::GetGradeName(lev));
  SetBadge(lev);
  if (levelIcon && centerPoint) {
    levelIcon->rect().anchoredPosition = centerPoint->rect().anchoredPosition;
    levelIcon->rect().localScale = centerPoint->rect().localScale;
  }
  tapEnabled = false;
}

// GetReward has to come first: the sequence asks ShownItems for its items, and that depends on the
// cards won here.
void UpgradePanel::Open() {
  node().SetActive(true);
  GetReward();
  StartSequence(IconUpgrade(), "IconUpgrade");
}

// The order of this list is also the order of the fades and of the places in each row. Coins and
// energy are listed even when their amount is 0, the heart settings only when above 0.
std::vector<engine::CanvasGroup*> UpgradePanel::ShownItems() const {
  std::vector<engine::CanvasGroup*> shown{coinreward, energyreward};
  if (levelreward[Column::kHeartMaximum] > 0) shown.push_back(heartIncrease);
  if (levelreward[Column::kRefillSeconds] > 0) shown.push_back(timespandown);
  for (size_t i = 0; i < cardreward.size(); ++i) {
    if (won_[i]) shown.push_back(cardreward[i]);
  }
  std::erase(shown, nullptr);
  return shown;
}

void UpgradePanel::GetReward() {
  // Paid the moment the level rises: the rise is stored already, so a reward held back for the
  // animation could be lost with the app.
  const int coins = levelreward[Column::kCoins];
  const int energy = levelreward[Column::kEnergy];
  GainCoins(coins, true);
  if (EnergyPanel::single) {
    EnergyPanel::single->AddEnergy(energy, true);
  } else {
    GameCommon::AddEnergy(energy);
  }
  // The column holds the new value itself, not a step to add; 0 leaves the current setting alone.
  if (levelreward[Column::kHeartMaximum] > 0) GameCommon::SetMaxRelifeCount(levelreward[Column::kHeartMaximum]);
  if (levelreward[Column::kRefillSeconds] > 0) GameCommon::SetRelifeTimeSpan(levelreward[Column::kRefillSeconds]);
  for (size_t i = 0; i < won_.size(); ++i) {
    // Cleared on each rise, or a card from the previous one would still count as won when this
    // slot gives nothing.
    won_[i] = nullptr;
    const int quality = levelreward[Column::kCard1 + i];
    // A negative entry means no card in this slot, while 0 is a valid quality.
    if (quality < 0) continue;
    const Expert* expert = ExpertManager::GetExpertReward(quality);
    if (!expert) continue;
    won_[i] = expert;
    // The card is set up before the copy is added and updated after it, so UpdateCard runs with
    // the copy already counted.
    if (card[i]) card[i]->Init(*expert);
    ExpertManager::AddCardNumber(expert->name, 1);
    if (card[i]) card[i]->UpdateCard(*expert);
    AnalyticsMsg::Report_CardCount(expert->name, ExpertManager::GetTotalCardNumber(expert->name));
  }
  engine::Store::Current().Flush();

  if (coinText) coinText->text = "×" + std::to_string(coins);
  if (energyText) energyText->text = "×" + std::to_string(energy);
  if (heartText) heartText->text = std::to_string(levelreward[Column::kHeartMaximum]);
  if (timeText) timeText->text = TimeFormat::FormatMinuteBase(levelreward[Column::kRefillSeconds]);
  for (size_t i = 0; i < cardreward.size(); ++i) {
    if (cardreward[i]) cardreward[i]->node().SetActive(won_[i] != nullptr);
  }
  // Both are hidden first because the panel is reused; ShownItems then turns on only what this
  // reward holds.
  for (engine::CanvasGroup* item : {heartIncrease, timespandown}) {
    if (item) item->node().SetActive(false);
  }
  for (engine::CanvasGroup* item : ShownItems()) item->node().SetActive(true);
}

engine::Sequence UpgradePanel::IconUpgrade() {
  const int risen = PlayerLevelManager::level();
  if (levelIcon) {
    engine::Tweens::Scale(*levelIcon, 0.0f, 0.25f).Delay(0.1f).Ease(engine::Ease::InBack).OnComplete([this, risen] {
      // The picture is swapped while the badge is at scale 0, so the change itself is not seen.
      SetBadge(risen);
      engine::Tweens::Scale(*levelIcon, centerPoint ? centerPoint->rect().localScale.x : 1.0f, 0.25f)
          .Ease(engine::Ease::OutBack)
          .OnComplete([] {
            if (FamePanel::single) FamePanel::single->SetFameIcon();
          });
    });
  }
  // The shrink and growth take 0.1 + 0.25 + 0.25 = 0.6 seconds, which leaves the new badge about
  // 0.2 seconds at rest before it moves.
  co_await engine::Wait(0.8);
  if (levelIcon && topPoint) {
    engine::Tweens::Kill(*levelIcon, true);
    engine::Tweens::Move(*levelIcon, topPoint->rect().anchoredPosition, 0.3f).Ease(engine::Ease::OutQuad);
    engine::Tweens::Scale(*levelIcon, topPoint->rect().localScale, 0.3f).Ease(engine::Ease::OutQuad);
  }
  co_await engine::Wait(0.3);
  if (rewardGroup) engine::Tweens::Fade(*rewardGroup, 1.0f, 0.45f).Ease(engine::Ease::OutQuad);

  // Each row centred on what it holds: the currencies and heart settings, then the cards.
  std::vector<engine::CanvasGroup*> top;
  std::vector<engine::CanvasGroup*> cards;
  for (engine::CanvasGroup* item : ShownItems()) {
    (std::find(cardreward.begin(), cardreward.end(), item) != cardreward.end() ? cards : top).push_back(item);
  }
  // Four items take 3 * 250 + 250 = 1000 units, within the 1080 of the rewards node; three cards
  // take 2 * 300 + 250 = 850.
  LayOutRow(top, kItemWidth);
  LayOutRow(cards, kCardWidth);
  float delay = 0.0f;
  for (engine::CanvasGroup* item : ShownItems()) {
    engine::Tweens::Fade(*item, 1.0f, kItemFade).Delay(delay).Ease(engine::Ease::OutQuad);
    delay += kItemStep;
  }
  // By now delay is the item count times kItemStep. With two items the wait is 0.3 + 1.5 = 1.8
  // seconds, while the last fade ends at 0.15 + 0.4 = 0.55.
  co_await engine::Wait(delay + kTapAfter);
  TapContinue();
}

// Input counts from this moment, while the hint is still fading in.
void UpgradePanel::TapContinue() {
  if (tapGroup) engine::Tweens::Fade(*tapGroup, 1.0f, 0.3f);
  tapEnabled = true;
}

void UpgradePanel::Update() {
  if (!tapEnabled) return;
  // Moving the pointer is enough to close the panel, as is a key or a press.
  if (engine::Input::anyKeyDown() || engine::Input::pointerPressed() || engine::Input::pointerMoved()) Close();
}

// The sequence stops first so that a close midway cannot let it go on to fade items or enable the
// tap. The alphas return to 0 because the next rise fades them up from there.
void UpgradePanel::Close() {
  StopSequence("IconUpgrade");
  for (engine::CanvasGroup* group : {tapGroup, rewardGroup, coinreward, energyreward, heartIncrease, timespandown}) {
    if (group) group->alpha = 0.0f;
  }
  for (engine::CanvasGroup* group : cardreward) {
    if (group) group->alpha = 0.0f;
  }
  Init();
  node().SetActive(false);
}

UpgradePanel& AddUpgradePanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = canvas.AddChild("UpgradePanel");
  root.rect().Stretch();
  engine::Image& veil = AddImage(root, "Mask", "", {0.0f, 0.0f}, {0.0f, 0.0f}, engine::Color{0.0f, 0.0f, 0.0f, 0.92f});
  veil.node().rect().Stretch();
  // The veil takes the pointer hits that would otherwise reach the screen under the panel.
  veil.raycastTarget = true;

  AddText(root, "Title", LanguageService::GetStringByKey("upgrade_title", "Level up!"), {0.0f, 690.0f},
          {900.0f, 110.0f}, 80, look.primary);
  engine::Node& center = AddMarker(root, "CenterPoint", kCenter, kCenterScale);
  engine::Node& top = AddMarker(root, "TopPoint", kTop, 1.0f);
  engine::Image& badge = AddImage(root, "LevelIcon", "", kCenter, {240.0f, 240.0f}, engine::Color::White(), true);

  engine::Node& rewards = root.AddChild("Rewards");
  rewards.rect().anchoredPosition = {0.0f, -120.0f};
  rewards.rect().sizeDelta = {1080.0f, 900.0f};
  auto& rewardGroup = rewards.AddComponent<engine::CanvasGroup>();
  rewardGroup.alpha = 0.0f;
  engine::Text& grade = AddText(rewards, "Name", "", {0.0f, 320.0f}, {900.0f, 90.0f}, 64, engine::Color::White());

  engine::Node& row = rewards.AddChild("Row");
  row.rect().anchoredPosition = {0.0f, 140.0f};
  engine::CanvasGroup& coin = AddItem(row, "CoinReward");
  engine::Text& coinText = AddAmount(coin, look);
  AddCoinIcon(coin.node(), {0.0f, 35.0f}, 110.0f);
  engine::CanvasGroup& energy = AddItem(row, "EnergyReward");
  engine::Text& energyText = AddAmount(energy, look);
  AddImage(energy.node(), "Icon", "counters/energy", {0.0f, 35.0f}, {120.0f, 120.0f}, engine::Color::White(), true);
  engine::CanvasGroup& heart = AddItem(row, "HeartIncrease");
  engine::Text& heartText = AddAmount(heart, look);
  AddHeartShape(heart.node(), "Heart", {0.0f, 35.0f}, 110.0f, kRedHeart);
  engine::CanvasGroup& span = AddItem(row, "TimeSpanDown");
  engine::Text& timeText = AddAmount(span, look);
  AddImage(span.node(), "Icon", "ui/clock_0", {0.0f, 35.0f}, {120.0f, 120.0f}, engine::Color::White(), true);

  engine::Node& cards = rewards.AddChild("Cards");
  cards.rect().anchoredPosition = {0.0f, -240.0f};
  // Awake has hidden the root by the time the fields are set, so the rest of the tree is built
  // under an inactive node.
  auto& panel = root.AddComponent<UpgradePanel>();
  for (size_t i = 0; i < panel.card.size(); ++i) {
    const std::string name = "Card" + std::to_string(i + 1);
    engine::CanvasGroup& item = AddItem(cards, (name + "Reward").c_str());
    panel.cardreward[i] = &item;
    panel.card[i] = &AddExpertItem(item.node(), name, {0.0f, 0.0f}, look);
  }

  engine::Node& tap = root.AddChild("Tap");
  tap.rect().anchoredPosition = {0.0f, -760.0f};
  tap.rect().sizeDelta = {900.0f, 90.0f};
  auto& tapGroup = tap.AddComponent<engine::CanvasGroup>();
  tapGroup.alpha = 0.0f;
  AddText(tap, "Text", LanguageService::GetStringByKey("upgrade_tap", "Tap to continue"), {0.0f, 0.0f},
          {900.0f, 90.0f}, 52, engine::Color::White());

  panel.levelIcon = &badge.node();
  panel.centerPoint = &center;
  panel.topPoint = &top;
  panel.iconsprites = LevelIcons();
  panel.rewardGroup = &rewardGroup;
  panel.tapGroup = &tapGroup;
  panel.nameText = &grade;
  panel.coinreward = &coin;
  panel.energyreward = &energy;
  panel.heartIncrease = &heart;
  panel.timespandown = &span;
  panel.coinText = &coinText;
  panel.energyText = &energyText;
  panel.heartText = &heartText;
  panel.timeText = &timeText;
  // The builder wires the fields after Awake: prepare again with them in place.
  panel.Init();
  return panel;
}

}  // namespace game
