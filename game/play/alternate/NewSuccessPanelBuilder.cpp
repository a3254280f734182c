// The look of the alternate success panel in both themes.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/outcome/CounterLook.h"
#include "game/play/alternate/NewPassBox.h"
#include "game/play/alternate/NewSuccessPanel.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/play/classic/NextBtn.h"
#include "game/profile/RankingPanel.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

// Tall enough for the ranking strip between the box and the buttons.
constexpr engine::Vec2 kCardSize{920.0f, 1500.0f};
// The card sits 40 below the centre of the screen. Its children subtract this value, so the number
// written first is their height on the screen: the fame row gets 560 + 40 = 600 inside the card
// and lands at 560.
constexpr float kCardY = -40.0f;
// AddStepBar makes the track 24 wider, 644 in all. Centred at -60 it ends at 262, which leaves
// room for the small chest, whose left edge is near 284.
constexpr float kBarWidth = 620.0f;

// Creates the small row and the hidden opening box, and stores in `box` the nodes that NewPassBox
// animates.
void BuildBox(NewPassBox& box, engine::Node& boxNode, const DialogLook& look) {
  const StepBar bar = AddStepBar(boxNode, {-60.0f, 0.0f}, kBarWidth, look);
  box.progressImg = bar.fill;
  box.progressText = bar.label;

  AddChest(boxNode, "Chest", {330.0f, 22.0f}, 0.42f, ChestColors::Wooden(look));
  AddCoinIcon(boxNode, {300.0f, -52.0f}, 40.0f);
  // The text is a placeholder until InitBoxProgress writes the box's own reward.
  box.rewardText = &AddText(boxNode, "Reward", "30", {360.0f, -52.0f}, {80.0f, 50.0f}, 38, look.text);
  AddText(boxNode, "Caption",
                LanguageService::GetStringByKey("levelpass_box", "Pass 10 levels to open the box!"), {0.0f, 80.0f},
                {800.0f, 56.0f}, 38, look.text);

  // The big box that opens at the tenth step, over the fame row's lower part.
  engine::Node& opening = boxNode.AddChild("Opening");
  opening.rect().anchoredPosition = {0.0f, 230.0f};
  opening.rect().sizeDelta = {300.0f, 300.0f};
  // One group over chest and coin lets ShowBox and ResetBoxAnim fade both together.
  auto& group = opening.AddComponent<engine::CanvasGroup>();
  group.alpha = 0.0f;
  engine::Node& coinSpot = opening.AddChild("CoinSpot");
  // The place above the chest belongs to this parent because ResetBoxAnim puts the coin itself
  // back to (0, 0).
  coinSpot.rect().anchoredPosition = {0.0f, 90.0f};
  engine::Node& coin = AddCoinIcon(coinSpot, {0.0f, 0.0f}, 130.0f);
  // The pop grows the coin from 0 to 1, so it must start at 0, the same state ResetBoxAnim
  // restores.
  coin.rect().localScale = {0.0f, 0.0f};
  engine::Node& chest = AddChest(opening, "Chest", {0.0f, -40.0f}, 1.0f, ChestColors::Wooden(look));
  box.canvasGroup = &group;
  box.coinObj = &coin;
  // Found by the name AddChest gives it; the poses below are measured in that chest's coordinates,
  // so lid and poses must come from the same chest.
  box.box = chest.Find("Lid");
  box.boxSprite = ChestOpeningPoses();
}

}  // namespace

// Builds the screen from back to front (dimmed layer, card, confetti) and then connects the parts
// to the panel component. Theme differences come in through the look and through the theme id
// passed to the ranking strip.
NewSuccessPanel& AddNewSuccessPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = canvas.AddChild("NewSuccessPanel");
  root.rect().Stretch();
  auto& dim = root.AddComponent<engine::Image>();
  dim.color = {0.0f, 0.0f, 0.0f, 0.55f};

  engine::Node& card = AddDialog(root, "Card", kCardSize,
                                 LanguageService::GetStringByKey("levelpass_title", "Level complete!"), look);
  card.rect().anchoredPosition = {0.0f, kCardY};

  // Fame row.
  engine::Node& fame = card.AddChild("Fame");
  fame.rect().anchoredPosition = {0.0f, 560.0f - kCardY};
  fame.rect().sizeDelta = {600.0f, 150.0f};
  // The picture is left empty here; SetFameIcon chooses it from the player's level.
  engine::Image& fameIcon = AddImage(fame, "Icon", "", {-90.0f, 0.0f}, {140.0f, 140.0f}, engine::Color::White());
  fameIcon.preserveAspect = true;
  engine::Text& fameText = AddText(fame, "Reward", "+0", {90.0f, 0.0f}, {240.0f, 110.0f}, 80, look.text);

  engine::Node& boxNode = card.AddChild("SmallBox");
  boxNode.rect().anchoredPosition = {0.0f, 390.0f - kCardY};
  boxNode.rect().sizeDelta = {kCardSize.x, 200.0f};
  auto& box = boxNode.AddComponent<NewPassBox>();
  BuildBox(box, boxNode, look);

  const std::string adLabel = FormatText(LanguageService::GetStringByKey("levelpass_video", "Video: +{0}"),
                                         {std::to_string(NewSuccessPanel::kVideoCoins)});
  engine::Button& ad = AddDialogButton(card, "ADButton", adLabel, {0.0f, -420.0f - kCardY}, {560.0f, 110.0f},
                                       ButtonKind::Secondary, look);
  AddCoinIcon(ad.node(), {220.0f, 0.0f}, 56.0f);
  // The grey look is what WatchAds_WithCoin20 switches to once the video is taken, and ShowButton
  // switches back when a video is on offer.
  ButtonColor& adColor = AddGreyLook(ad, engine::Color::Hex(0x8c8c96));

  engine::Button& home = AddDialogButton(card, "Home", LanguageService::GetStringByKey("pause_home", "Home"),
                                         {-265.0f, -580.0f - kCardY}, {310.0f, 120.0f}, ButtonKind::Secondary, look);
  // Starts without a caption, since ShowButton has NextBtn write it each time; the label is
  // therefore passed to NextBtn below.
  engine::Button& next = AddDialogButton(card, "ContinueBtn", "", {155.0f, -580.0f - kCardY}, {430.0f, 120.0f},
                                         ButtonKind::Primary, look);
  auto& nextBtn = next.node().AddComponent<NextBtn>();
  if (engine::Node* label = next.node().Find("Label")) nextBtn.levelText = label->GetComponent<engine::Text>();

  // Fits the gap between the box row, which ends at 290 on the screen, and the video button, which
  // begins at -365.
  RankingPanel& ranking = AddRankingPanel(card, {0.0f, -15.0f - kCardY}, themeId);

  // Added to the root after the card, so the confetti falls in front of it.
  Salute& salute = AddSalute(root, look);

  auto& panel = root.AddComponent<NewSuccessPanel>();
  // Awake subscribes only to buttons whose pointers are set, so this wiring has to be in place
  // before Awake runs.
  panel.salute = &salute;
  panel.fameimg = &fameIcon;
  panel.levelicon = LevelIcons();
  panel.fameText = &fameText;
  panel.smallBox = &box;
  panel.title = card.Find("Title");
  panel.rankingPanel = &ranking;
  panel.ADButton = &ad;
  panel.ADButtonColor = &adColor;
  panel.ContinueBtn = &nextBtn;
  panel.HomeButton = &home;
  return panel;
}

}  // namespace game
