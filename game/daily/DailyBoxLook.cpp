// The look of the daily gift box in both themes: a dimmed screen with the shaking chest, then two
// cards (a third after its video), the coins and the rows of buttons.
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/DailyBox.h"
#include "game/i18n/LanguageService.h"
#include "game/experts/ExpertItem.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/shell/ButtonColor.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

// Applies to everything under the holder: its 320 by 420 becomes 512 by 672, and the 460 rays
// become 736. The title hangs on the root and keeps its size.
constexpr float kBoxScale = 1.6f;
constexpr engine::Vec2 kHatPlace{0.0f, 20.0f};
constexpr float kCardsY = 260.0f;
constexpr float kCoinsY = -40.0f;
constexpr float kRowY = -300.0f;
constexpr engine::Vec2 kOfferSize{420.0f, 140.0f};
const engine::Color kGrey = engine::Color::Hex(0x8c8c96);

}  // namespace

// Builds the node tree first and adds the DailyBox component last, when every part it points to
// exists. The hidden state of the box as a whole comes from DailyBox::Awake, not from here.
DailyBox& AddDailyBox(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = canvas.AddChild("DailyBox");
  root.rect().Stretch();
  root.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.7f};
  AddText(root, "Title", LanguageService::GetStringByKey("daily_box_title", "Daily Gift"), {0.0f, 620.0f},
          {900.0f, 140.0f}, 96, engine::Color::White());

  engine::Node& holder = root.AddChild("Gift");
  holder.rect().sizeDelta = {320.0f, 420.0f};
  holder.rect().localScale = {kBoxScale, kBoxScale};
  engine::Image& shadow = AddImage(holder, "Shadow", "ui/circle", {0.0f, -150.0f}, {300.0f, 56.0f},
                                   engine::Color{0.0f, 0.0f, 0.0f, 0.3f});
  // Starts fully transparent; BoxAnim fades the rays in when the box opens.
  engine::Image& rays = AddImage(holder, "Rays", "counters/sparkle", {0.0f, 60.0f}, {460.0f, 460.0f},
                                 engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  const GiftBox gift = AddGiftBox(holder, kHatPlace, 1.3f, ChestColors::Golden());
  // Under the box, so it goes with it.
  AddText(*gift.box, "TapHint", LanguageService::GetStringByKey("levelpass_golden", "Tap to open!"),
          {0.0f, -230.0f}, {500.0f, 50.0f}, 35, engine::Color::White());

  engine::Node& rewardNode = root.AddChild("Reward");
  rewardNode.rect().Stretch();
  // One group over cards, coins and both button rows lets ShowReward fade them in with a single
  // alpha.
  auto& reward = rewardNode.AddComponent<engine::CanvasGroup>();
  // These are the three-card places. ShowReward moves the first two to -145 and 145 and hides the
  // third until its video was watched. Those moves change only x, so kCardsY holds throughout.
  ExpertItem& card1 = AddExpertItem(rewardNode, "Card1", {-290.0f, kCardsY}, look);
  ExpertItem& card2 = AddExpertItem(rewardNode, "Card2", {0.0f, kCardsY}, look);
  ExpertItem& card3 = AddExpertItem(rewardNode, "Card3", {290.0f, kCardsY}, look);
  engine::Node& coins = rewardNode.AddChild("Coins");
  coins.rect().anchoredPosition = {0.0f, kCoinsY};
  coins.rect().sizeDelta = {500.0f, 130.0f};
  AddRoundedBox(coins, "Plate", {0.0f, 0.0f}, {500.0f, 130.0f}, 50.0f, look.cardShadow);
  AddCoinIcon(coins, {-120.0f, 0.0f}, 96.0f);
  // A starting text only: ShowReward writes the real amount in the same form, and the coin video
  // writes it again.
  engine::Text& coinText = AddText(coins, "Count", "X30", {70.0f, 0.0f}, {240.0f, 100.0f}, 70, engine::Color::White());

  const std::string collect = LanguageService::GetStringByKey("daily_sign", "Collect");
  engine::Node& adRow = rewardNode.AddChild("ADButton");
  adRow.rect().anchoredPosition = {0.0f, kRowY};
  // The offers' centres are 460 apart and each is 420 wide, which leaves a gap of 40 between them.
  engine::Button& coinAd =
      AddDialogButton(adRow, "CoinVideo", LanguageService::GetStringByKey("daily_box_coins", "Video: coins ×2"),
                      {-230.0f, 0.0f}, kOfferSize, ButtonKind::Secondary, look);
  engine::Button& cardAd =
      AddDialogButton(adRow, "CardVideo", LanguageService::GetStringByKey("daily_box_card", "Video: +1 card"),
                      {230.0f, 0.0f}, kOfferSize, ButtonKind::Secondary, look);
  ButtonColor& coinGrey = AddGreyLook(coinAd, kGrey);
  ButtonColor& cardGrey = AddGreyLook(cardAd, kGrey);
  engine::Button& getAd =
      AddDialogButton(adRow, "Get", collect, {0.0f, -190.0f}, {480.0f, 150.0f}, ButtonKind::Primary, look);
  engine::Node& noAdRow = rewardNode.AddChild("NoAdButton");
  noAdRow.rect().anchoredPosition = {0.0f, kRowY};
  // Without the offers above it the collect button sits higher, at -100 in its row instead of
  // -190.
  engine::Button& getNoAd =
      AddDialogButton(noAdRow, "Get", collect, {0.0f, -100.0f}, {480.0f, 150.0f}, ButtonKind::Primary, look);
  // Both rows start hidden because ShowButton picks one only after the cards were given. The whole
  // reward stays inactive until ShowReward switches it on at alpha zero.
  adRow.SetActive(false);
  noAdRow.SetActive(false);
  rewardNode.SetActive(false);

  // DailyBox tests these pointers before using them, so a part left unset here is skipped silently
  // rather than reported. A new part therefore needs its line below.
  auto& daily = root.AddComponent<DailyBox>();
  daily.box = gift.box;
  daily.hat = gift.hat;
  daily.hat1 = gift.hat1;
  daily.hat2 = gift.hat2;
  daily.hikari = &rays;
  daily.shadow = &shadow;
  daily.reward = &reward;
  daily.coinText = &coinText;
  daily.card1 = &card1;
  daily.card2 = &card2;
  daily.card3 = &card3;
  daily.ADButton = &adRow;
  daily.NoAdButton = &noAdRow;
  daily.coinAd = &coinAd;
  daily.cardAd = &cardAd;
  // coinbtn and cardbtn take the grey looks, not the buttons; the clicks come through coinAd and
  // cardAd.
  daily.coinbtn = &coinGrey;
  daily.cardbtn = &cardGrey;
  daily.getAd = &getAd;
  daily.getNoAd = &getNoAd;
  return daily;
}

}  // namespace game
