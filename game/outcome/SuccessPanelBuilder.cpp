// The look of the classic success panel in both themes, after the alternate play's panel: the same
// card, ribbon, chest, ten-step bar and buttons, with the classic box, multiplier and golden box.
#include <cmath>
#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/i18n/LanguageService.h"
#include "game/i18n/PlaceholderText.h"
#include "game/experiments/coinbtnTest.h"
#include "game/outcome/CounterLook.h"
#include "game/experts/ExpertItem.h"
#include "game/outcome/GoldenBox.h"
#include "game/outcome/PassBox.h"
#include "game/outcome/PassBoxGroup.h"
#include "game/outcome/SuccessPanel.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/play/classic/NextBtn.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

// The heights below are measured from the card's centre, which makes its lower edge -620. The
// buttons at -530, 120 tall, reach down to -590 and the offers end at -455, 15 above the buttons'
// top, so a change to one row must leave room for its neighbour.
constexpr engine::Vec2 kCardSize{940.0f, 1240.0f};
constexpr float kCardY = -40.0f;
constexpr float kBoxY = 240.0f;
constexpr float kRewardY = 0.0f;
constexpr float kGoldenY = -200.0f;
constexpr float kOfferY = -405.0f;
constexpr float kButtonY = -530.0f;
constexpr float kChestScale = 1.3f;
constexpr engine::Vec2 kOfferSize{420.0f, 100.0f};
constexpr engine::Vec2 kNextSize{480.0f, 120.0f};

engine::CanvasGroup& AddGroup(engine::Node& parent, const char* name, engine::Vec2 pos, engine::Vec2 size) {
  engine::Node& node = parent.AddChild(name);
  node.rect().anchoredPosition = pos;
  node.rect().sizeDelta = size;
  return node.AddComponent<engine::CanvasGroup>();
}

/// A curve through sin(turns × 2π t) for t in 0..1, sampled finely enough to look smooth.
engine::AnimationCurve SineCurve(float turns) {
  std::vector<engine::Vec2> points;
  constexpr int kSamples = 24;
  for (int i = 0; i <= kSamples; ++i) {
    // Counting to kSamples inclusive gives 25 points, so t reaches both 0 and 1. One turn peaks at
    // 0.25, crosses zero at 0.5, dips at 0.75 and returns to rest; half a turn rises to 1 at 0.5
    // and comes back.
    const float t = static_cast<float>(i) / kSamples;
    points.push_back({t, std::sin(turns * 2.0f * 3.14159265f * t)});
  }
  return engine::AnimationCurve::Linear(points);
}

/// An invisible tap target of `size` over `node`.
engine::Button& MakeTappable(engine::Node& node, engine::Vec2 size) {
  // The clear image gives the press an area of its own, while the button sits on `node`, so hiding
  // `node` takes the tap target away as well.
  engine::Node& hit = node.AddChild("Hit");
  hit.rect().sizeDelta = size;
  hit.AddComponent<engine::Image>().color = engine::Color::Clear();
  return node.AddComponent<engine::Button>();
}

/// One pass box: rays, the card with the multiplier, the wooden chest with its liftable lid, a shadow.
PassBox& BuildPassBox(engine::Node& parent, const char* name, engine::Vec2 pos, float scale, const DialogLook& look) {
  engine::Node& holder = parent.AddChild(name);
  holder.rect().anchoredPosition = pos;
  holder.rect().sizeDelta = {320.0f, 420.0f};
  // The parts are laid out at full size and scaled as a whole, so the single box and the three
  // smaller ones share the same numbers.
  holder.rect().localScale = {scale, scale};
  auto& passBox = holder.AddComponent<PassBox>();
  // The group that is faded and hidden is this child, not the holder that carries the PassBox
  // component.
  engine::CanvasGroup& body = AddGroup(holder, "Body", {0.0f, 0.0f}, {320.0f, 420.0f});
  engine::Node& bodyNode = body.node();

  passBox.shadow = &AddImage(bodyNode, "Shadow", "ui/circle", {0.0f, -170.0f}, {300.0f, 56.0f},
                             engine::Color{0.0f, 0.0f, 0.0f, 0.22f});
  // Fully transparent at first; only the alpha has to change for the rays to appear.
  engine::Image& rays = AddImage(bodyNode, "Rays", "counters/sparkle", {0.0f, 60.0f}, {460.0f, 460.0f},
                                 engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
  passBox.hikari = &rays;

  // Added before the chest, so it is drawn behind it and seems to come out of the box. It stands
  // at its final place from the start and is scaled to nothing until the box opens.
  engine::Node& card = AddRoundedBox(bodyNode, "Card", PassBox::kCardPlace, {160.0f, 170.0f}, 30.0f, look.ribbon);
  card.rect().localScale = {0.0f, 0.0f};
  passBox.timesText = &AddText(card, "Times", "X2", {0.0f, 0.0f}, {170.0f, 120.0f}, 84, engine::Color::White());
  passBox.timesText->outlines[0] = {true, engine::Color::Hex(0x2b1d5c), {3.0f, -3.0f}};
  passBox.card = &card;

  // The lid starts at the same closed position that PassBox holds as a constant, so the builder
  // and the animation agree on where it rests.
  const GiftBox gift = AddGiftBox(bodyNode, PassBox::kHatClosed, kChestScale, ChestColors::Wooden(look));
  passBox.hat1 = gift.hat1;
  passBox.hat2 = gift.hat2;
  passBox.box = gift.box;
  passBox.hat = gift.hat;

  passBox.canvasGroup = &body;
  // Made after the pictures, so its touch area lies over the whole chest.
  passBox.button = &MakeTappable(bodyNode, {320.0f, 420.0f});
  return passBox;
}

engine::Text& AddTapHint(engine::Node& parent, engine::Vec2 pos, const DialogLook& look) {
  engine::Text& hint = AddText(parent, "TapHint", LanguageService::GetStringByKey("levelpass_tap", "Tap the box!"),
                               pos, {700.0f, 60.0f}, 44, look.text);
  // Hidden until the hint rule in PassBox::FadeIn decides whether it shows.
  hint.node().SetActive(false);
  return hint;
}

/// The single box, or the three-box choice; both start hidden.
void BuildBoxes(SuccessPanel& panel, engine::Node& contents, const DialogLook& look) {
  PassBox& single = BuildPassBox(contents, "PassBox", {0.0f, kBoxY}, 1.0f, look);
  // The hint is a child of the box's group and so fades and hides with it.
  single.tapExp = &AddTapHint(single.canvasGroup->node(), {0.0f, -150.0f}, look);
  PassBox::HideGroup(single.canvasGroup);
  panel.box = &single;

  // Both variants are built whatever the experiment says; SuccessPanel::ShowBoxes picks one by
  // `threeBoxes`.
  engine::CanvasGroup& three = AddGroup(contents, "PassBoxGroup", {0.0f, kBoxY}, {900.0f, 420.0f});
  auto& group = three.node().AddComponent<PassBoxGroup>();
  for (int i = 0; i < 3; ++i) {
    const std::string name = "PassBox" + std::to_string(i + 1);
    // Centres at -280, 0 and 280. At a scale of 0.72 a box is about 230 wide, which leaves some 50
    // between neighbours.
    PassBox& choice = BuildPassBox(three.node(), name.c_str(), {280.0f * static_cast<float>(i - 1), 20.0f}, 0.72f, look);
    // This sends the press to OnClickOneOfThree. The choices get no hint of their own, as the
    // group holds one for all three.
    choice.oneOfThree = true;
  }
  group.canvasGroup = &three;
  group.tapExp = &AddTapHint(three.node(), {0.0f, -165.0f}, look);
  PassBox::HideGroup(&three);
  panel.boxGroup = &group;
}

void BuildRewardRow(SuccessPanel& panel, engine::Node& contents, const DialogLook& look) {
  engine::Node& row = contents.AddChild("Rewards");
  row.rect().anchoredPosition = {0.0f, kRewardY};
  row.rect().sizeDelta = {840.0f, 130.0f};
  AddRoundedBox(row, "Plate", {0.0f, 0.0f}, {840.0f, 130.0f}, 50.0f, look.cardShadow);
  AddCoinIcon(row, {-310.0f, 0.0f}, 92.0f);
  // The amounts here are placeholders that ShowRewardTexts overwrites before the panel opens.
  panel.cointext = &AddText(row, "Coins", "X 10", {-150.0f, 0.0f}, {230.0f, 100.0f}, 66, engine::Color::White());
  // Made without a picture: SetFameIcon chooses the badge at each opening, and the flying fame
  // starts from this image.
  panel.fameimg = &AddImage(row, "Fame", "", {110.0f, 0.0f}, {110.0f, 110.0f}, engine::Color::White(), true);
  panel.fameText = &AddText(row, "FameText", "X 0", {270.0f, 0.0f}, {230.0f, 100.0f}, 66, engine::Color::White());
}

void BuildGoldenBox(GoldenBox& golden, engine::Node& section, const DialogLook& look) {
  // The bar, the waiting box and the reward cards share one centre, so all three start unseen: the
  // bar and the cards by alpha 0, the box by being inactive.
  engine::CanvasGroup& bar = AddGroup(section, "Progress", {0.0f, 0.0f}, {900.0f, 260.0f});
  bar.alpha = 0.0f;
  AddText(bar.node(), "Caption", LanguageService::GetStringByKey("levelpass_box", "Pass 10 levels to open the box!"),
          {0.0f, 75.0f}, {820.0f, 56.0f}, 38, look.text);
  const StepBar steps = AddStepBar(bar.node(), {-60.0f, -10.0f}, 620.0f, look);
  // Only a picture of the goal beside the bar; the chest that opens is the larger one below.
  AddChest(bar.node(), "Chest", {330.0f, 12.0f}, 0.42f, ChestColors::Golden());
  golden.canvasGroup = &bar;
  golden.progressImg = steps.fill;
  golden.progressText = steps.label;

  engine::CanvasGroup& box = AddGroup(section, "GoldenBox", {0.0f, 0.0f}, {400.0f, 300.0f});
  engine::Image& glow = AddImage(box.node(), "Glow", "counters/sparkle", {0.0f, 0.0f}, {380.0f, 380.0f});
  glow.color = engine::Lerp(look.primary, look.card, 0.3f);
  engine::Node& chest = AddChest(box.node(), "Chest", {0.0f, 0.0f}, 1.1f, ChestColors::Golden());
  AddText(box.node(), "TapHint", LanguageService::GetStringByKey("levelpass_golden", "Tap to open!"),
          {0.0f, -125.0f}, {600.0f, 56.0f}, 40, look.text);
  golden.box = &box;
  // Looked up in the large chest by name, so the lid must keep the name "Lid" there.
  golden.boxLid = chest.Find("Lid");
  golden.boxSprite = ChestOpeningPoses();
  golden.boxButton = &MakeTappable(box.node(), {400.0f, 300.0f});
  box.node().SetActive(false);

  engine::CanvasGroup& reward = AddGroup(section, "Reward", {0.0f, 0.0f}, {900.0f, 300.0f});
  reward.alpha = 0.0f;
  golden.reward = &reward;
  golden.card1 = &AddExpertItem(reward.node(), "Card1", {-150.0f, 0.0f}, look);
  golden.card2 = &AddExpertItem(reward.node(), "Card2", {150.0f, 0.0f}, look);
  // Half a turn: the value goes out to 1 and comes back to rest within one run.
  golden.ease = SineCurve(0.5f);
}

/// The next-level button: "LEVEL n" and its price.
NextBtn& AddNextButton(engine::Node& row, const DialogLook& look) {
  engine::Button& button =
      AddDialogButton(row, "NextBtn", "", {130.0f, kButtonY}, kNextSize, ButtonKind::Primary, look);
  auto& next = button.node().AddComponent<NextBtn>();
  // The label moves left and narrows to make room for the price: it now ends at 115, the coin
  // starts at 123 and the price ends at 240, the button's edge.
  if (engine::Node* label = button.node().Find("Label")) {
    label->rect().anchoredPosition.x = -55.0f;
    label->rect().sizeDelta.x = 340.0f;
    next.levelText = label->GetComponent<engine::Text>();
  }
  AddCoinIcon(button.node(), {150.0f, 0.0f}, 54.0f);
  // Taken from NextBtn's own constant, so the figure on the button follows it.
  AddText(button.node(), "Price", std::to_string(NextBtn::kNextLevelPrice), {205.0f, 0.0f}, {70.0f, 60.0f}, 40,
          look.primaryText);
  return next;
}

engine::Button& AddHomeButton(engine::Node& row, const DialogLook& look) {
  return AddDialogButton(row, "Home", LanguageService::GetStringByKey("pause_home", "Home"), {-290.0f, kButtonY},
                         {260.0f, 120.0f}, ButtonKind::Secondary, look);
}

GoldenBox::Offer AddOffer(engine::Node& row, const char* name, float x, int amount, const char* icon,
                          const DialogLook& look) {
  // The amount replaces {0}, so 20 reads "Video: +20" in the fallback text. `amount` only feeds
  // this label; it does not set what the offer pays.
  engine::Button& button = AddDialogButton(
      row, name, FormatText(LanguageService::GetStringByKey("levelpass_video", "Video: +{0}"), {std::to_string(amount)}),
      {x, kOfferY}, kOfferSize, ButtonKind::Secondary, look);
  if (engine::Node* label = button.node().Find("Label")) label->rect().anchoredPosition.x = -30.0f;
  // A null `icon` means coins, whose icon is drawn by AddCoinIcon and not loaded as a picture.
  if (icon) {
    AddImage(button.node(), "Icon", icon, {165.0f, 0.0f}, {64.0f, 64.0f}, engine::Color::White(), true);
  } else {
    AddCoinIcon(button.node(), {165.0f, 0.0f}, 58.0f);
  }
  GoldenBox::Offer offer;
  offer.button = &button;
  offer.color = &AddGreyLook(button, engine::Color::Hex(0x8c8c96));
  return offer;
}

/// The rows with and without video offers, each with the home and the next-level button.
void BuildButtonRows(SuccessPanel& panel, GoldenBox& golden, engine::Node& contents, const DialogLook& look) {
  // Each row is as large as the card and centred on it, so the same heights and button positions
  // hold in both. They lie on top of each other and both start inactive.
  engine::CanvasGroup& adRow = AddGroup(contents, "ADButton", {0.0f, 0.0f}, kCardSize);
  // Centres of -225 and 225 with a width of 420 leave a gap of 30 between the two offers.
  golden.energybtn1 = AddOffer(adRow.node(), "Energy20", -225.0f, 20, "counters/energy", look);
  golden.coinbtn2 = AddOffer(adRow.node(), "Coin20", 225.0f, 20, nullptr, look);
  golden.adNext = &AddNextButton(adRow.node(), look);
  engine::CanvasGroup& noAdRow = AddGroup(contents, "NoAdButton", {0.0f, 0.0f}, kCardSize);
  golden.noAdNext = &AddNextButton(noAdRow.node(), look);
  // There are two home buttons, one per row, and SuccessPanel::Awake subscribes to each of them in
  // this list.
  for (engine::CanvasGroup* row : {&adRow, &noAdRow}) panel.homeButtons.push_back(&AddHomeButton(row->node(), look));
  golden.ADButton = &adRow;
  golden.NoAdButton = &noAdRow;
  adRow.node().SetActive(false);
  noAdRow.node().SetActive(false);
}

}  // namespace

SuccessPanel& AddSuccessPanel(engine::Node& canvas, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& root = canvas.AddChild("SuccessPanel");
  root.rect().Stretch();
  root.AddComponent<engine::Image>().color = {0.0f, 0.0f, 0.0f, 0.55f};

  engine::Node& card = AddDialog(root, "Card", kCardSize,
                                 LanguageService::GetStringByKey("levelpass_title", "Level complete!"), look);
  card.rect().anchoredPosition = {0.0f, kCardY};
  // Found by name and used at once, so AddDialog has to give the card a child called "Title".
  engine::Node& ribbon = *card.Find("Title");
  engine::Node& banner = card.AddChild("Banner");
  // The mask takes over the ribbon's place and size while the ribbon still has them; only then
  // does the ribbon move inside and go to the centre. Narrowing the mask afterwards uncovers the
  // ribbon from the middle without squeezing it.
  banner.rect().anchoredPosition = ribbon.rect().anchoredPosition;
  banner.rect().sizeDelta = ribbon.rect().sizeDelta;
  banner.AddComponent<engine::Mask>().showMaskGraphic = false;
  ribbon.SetParent(banner);
  ribbon.rect().anchoredPosition = {0.0f, 0.0f};

  auto& panel = root.AddComponent<SuccessPanel>();
  panel.flagImg = &banner;
  // This puts the stars above the card's top edge at 620: the outer two at 710, the larger middle
  // one at 750.
  const float starY = kCardSize.y / 2.0f + 110.0f;
  const engine::Vec2 stars[] = {{-200.0f, starY - 20.0f}, {0.0f, starY + 20.0f}, {200.0f, starY - 20.0f}};
  for (size_t i = 0; i < 3; ++i) {
    const float size = i == 1 ? 180.0f : 135.0f;
    // The stars hang on the card and not on the contents, because they pop in while the contents
    // are still at alpha 0.
    engine::Image& s = AddImage(card, "Star" + std::to_string(i + 1), "counters/fame_2", stars[i], {size, size});
    // The outer stars lean in opposite directions and the middle one stands straight.
    s.node().rect().localRotation = i == 0 ? 14.0f : (i == 2 ? -14.0f : 0.0f);
    s.node().rect().localScale = {0.0f, 0.0f};
    panel.star.push_back(&s.node());
  }

  engine::CanvasGroup& contents = AddGroup(card, "Contents", {0.0f, 0.0f}, kCardSize);
  panel.canvaGroup = &contents;
  // Added before the boxes, so the glow stays behind them.
  panel.hikari = &AddImage(contents.node(), "Rays", "counters/sparkle", {0.0f, kBoxY + 30.0f}, {560.0f, 560.0f},
                           engine::Lerp(look.primary, look.card, 0.45f));
  BuildBoxes(panel, contents.node(), look);
  // A whole turn, so each wobble swings to both sides and ends at rest.
  panel.ease = SineCurve(1.0f);
  BuildRewardRow(panel, contents.node(), look);
  panel.coinbtnTest = &AddCoinBtnTest(contents.node(), themeId);

  engine::Node& section = contents.node().AddChild("Golden");
  // Everything in the golden-box section is placed relative to this node, so kGoldenY moves the
  // bar, the chest and the cards together.
  section.rect().anchoredPosition = {0.0f, kGoldenY};
  section.rect().sizeDelta = {900.0f, 300.0f};
  auto& golden = section.AddComponent<GoldenBox>();
  BuildGoldenBox(golden, section, look);
  BuildButtonRows(panel, golden, contents.node(), look);
  panel.goldenBox = &golden;

  panel.levelicon = LevelIcons();

  // Added to the root after the card, so it draws over the card and does not fade with the
  // contents.
  panel.salute = &AddSalute(root, look);
  return panel;
}

}  // namespace game
