/*
 * Builds the whole profile screen as a tree of nodes: a canvas with header, one card holding the
 * content, then the panels that open over it. Texts and pictures whose content varies are created
 * empty here, and pointers to them are handed to the ProfileHead component on the card. The theme
 * id runs through every step, mostly by way of one DialogLook, so both themes share the same
 * layout and differ in their look. Order matters, because later siblings draw over earlier ones.
 */
#include "game/scenes/ProfileScenes.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/categories/PageControl.h"
#include "game/i18n/LanguageService.h"
#include "game/outcome/CounterLook.h"
#include "game/outcome/HeartShape.h"
#include "game/play/alternate/RewardPieces.h"
#include "game/profile/ProfileChangePanel.h"
#include "game/profile/NQuestPanel.h"
#include "game/profile/ProfileHead.h"
#include "game/profile/TagParent.h"
#include "game/scenes/ScreenHeader.h"
#include "game/shell/ButtonAnim.h"
#include "game/shell/DialogLook.h"
#include "game/shell/PanelManager.h"
#include "game/state/GameCommon.h"

namespace game {
namespace {

constexpr engine::Color kTrack = engine::Color::Hex(0x2b1d5c);

// The two parts of a bar that change after building. The pointers do not own anything; the nodes
// belong to the scene tree.
struct Bar {
  engine::Image* fill = nullptr;
  engine::Text* label = nullptr;
};

/// A captioned bar of `width` at `pos`: the caption above, the track with its fill and label.
Bar AddCaptionedBar(engine::Node& parent, const char* name, const std::string& caption, engine::Vec2 pos,
                    float width, const DialogLook& look) {
  engine::Node& group = parent.AddChild(name);
  group.rect().anchoredPosition = pos;
  AddText(group, "Caption", caption, {0.0f, 60.0f}, {width, 60.0f}, 42, look.text);
  // The radius of 35 is half the height of 70, which rounds the ends completely.
  engine::Node& track = AddRoundedBox(group, "Track", {0.0f, -15.0f}, {width, 70.0f}, 35.0f, kTrack);
  Bar bar;
  // The fill is 30 narrower and 24 lower than the track, leaving a rim of 15 at the ends and 12
  // above and below.
  bar.fill = &AddImage(track, "Fill", "", {0.0f, 0.0f}, {width - 30.0f, 46.0f}, look.primary);
  bar.fill->fillMethod = engine::FillMethod::Horizontal;
  bar.label = &AddText(track, "Label", "", {0.0f, 0.0f}, {width - 40.0f, 60.0f}, 42, engine::Color::White());
  // The outline repeats the dark track colour, so the white label keeps a readable edge where the
  // fill lies behind it.
  bar.label->outlines[0] = {true, kTrack, {2.0f, -2.0f}};
  return bar;
}

}  // namespace

void BuildProfileScene(engine::Scene& scene, int themeId) {
  const DialogLook look = DialogLook::ForTheme(themeId);
  engine::Node& canvas =
      AddCollectionCanvas(scene, LanguageService::GetStringByKey("profile_title", "Profile"), themeId);
  engine::Node& card = AddRoundedBox(canvas, "Card", {0.0f, 20.0f}, {960.0f, 1440.0f}, 60.0f, look.card);
  // The whole card fades while a category's question pages show.
  auto& catelist = card.AddComponent<engine::CanvasGroup>();

  engine::Node& portrait = AddRoundedBox(card, "Portrait", {-230.0f, 545.0f}, {300.0f, 300.0f}, 48.0f, look.ribbon);
  AddRoundedBox(portrait, "Inner", {0.0f, 0.0f}, {268.0f, 268.0f}, 40.0f, engine::Color::White());
  engine::Image& head = AddImage(portrait, "HeadPic", "", {0.0f, 0.0f}, {236.0f, 236.0f}, engine::Color::White(), true);
  // A clear image over the full 300 by 300 frame takes the presses for the button on the portrait
  // node, whatever the head picture covers.
  AddImage(portrait, "Hit", "", {0.0f, 0.0f}, {300.0f, 300.0f}, engine::Color::Clear()).raycastTarget = true;
  portrait.AddComponent<ButtonAnim>();
  engine::Button& headButton = portrait.AddComponent<engine::Button>();

  engine::Image& badge = AddImage(card, "Icon", "", {230.0f, 590.0f}, {170.0f, 170.0f}, engine::Color::White(), true);
  engine::Text& grade = AddText(card, "Grade", "", {230.0f, 460.0f}, {420.0f, 80.0f}, 58, look.text);

  const Bar fame = AddCaptionedBar(card, "Fame", "", {0.0f, 300.0f}, 820.0f, look);
  // The height 285 is the bar's 300 plus the track's offset of -15, so the icon is centred on the
  // track. It reaches from -495 to -385 and so overlaps the bar's left end at -410 by 25.
  AddImage(card, "FameIcon", "counters/fame_0", {-440.0f, 285.0f}, {110.0f, 110.0f}, engine::Color::White(), true);

  engine::Node& next = card.AddChild("NextReward");
  next.rect().anchoredPosition = {0.0f, 90.0f};
  AddText(next, "Caption", LanguageService::GetStringByKey("profile_next", "Next level reward"), {0.0f, 110.0f},
          {820.0f, 60.0f}, 42, look.text);
  AddCoinIcon(next, {-300.0f, 0.0f}, 110.0f);
  AddImage(next, "Energy", "counters/energy", {-150.0f, 0.0f}, {120.0f, 120.0f}, engine::Color::White(), true);
  // The five reward pictures stand 150 apart from -300 to 300, with the heart in the middle.
  // Heart, clock and card are handed to ProfileHead below, while the coin and energy pictures are
  // not.
  engine::Node& hearts = next.AddChild("HeartIncrease");
  hearts.rect().anchoredPosition = {0.0f, 0.0f};
  AddHeartShape(hearts, "Heart", {0.0f, 0.0f}, 110.0f, kRedHeart);
  engine::Image& clock =
      AddImage(next, "TimeSpanDown", "ui/clock_0", {150.0f, 0.0f}, {120.0f, 120.0f}, engine::Color::White(), true);
  engine::Node& cards = AddRoundedBox(next, "CardReward", {300.0f, 0.0f}, {96.0f, 124.0f}, 18.0f, look.ribbon);
  AddRoundedBox(cards, "Face", {0.0f, 0.0f}, {76.0f, 104.0f}, 12.0f, look.primary);

  const Bar categories = AddCaptionedBar(
      card, "Categories", LanguageService::GetStringByKey("profile_categories", "Categories unlocked"),
      {0.0f, -110.0f}, 820.0f, look);
  // The area spans -210 to -680 on the card, below the categories track that ends at -160 and
  // above the card's edge at -720.
  AddTagParent(card, {0.0f, -445.0f}, {920.0f, 470.0f}, themeId);

  // The node, image and text pointers set here all lead to descendants of this same card, so a
  // part moved elsewhere must still outlive the component.
  auto& profile = card.AddComponent<ProfileHead>();
  profile.expertName = &grade;
  profile.headpic = &head;
  profile.icon = &badge;
  profile.levelicon = LevelIcons();
  profile.fameText = fame.label;
  profile.progress = fame.fill;
  profile.heartIncrease = &hearts;
  profile.timespandown = &clock.node();
  profile.cardreward = &cards;
  profile.progressImg = categories.fill;
  profile.progressText = categories.label;
  profile.SetHeadButton(headButton);

  // The page control and panels hang on the canvas, not the card, so fading the card's group
  // leaves them visible.
  AddPageControl(canvas, catelist, themeId);
  AddProfileChangePanel(canvas, themeId);
  AddNQuestPanel(canvas, themeId);
  AddPanelManager(canvas);
  scene.root().AddChild("GameCommon").AddComponent<GameCommon>();
}

}  // namespace game
