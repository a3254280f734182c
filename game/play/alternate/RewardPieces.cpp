/*
 * Assembles the shared reward pictures from circles, rounded boxes and plain images under a parent
 * the caller supplies. Callers get back the node or the few pointers they need for animation, and
 * nothing is remembered here between calls. AddChest is the base for the rest: the gift box takes
 * its lid over, and the opening poses are written in its coordinates.
 */
#include "game/play/alternate/RewardPieces.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/play/alternate/Salute.h"
#include "game/shell/DialogLook.h"
#include "game/shell/ScreenParts.h"

namespace game {
namespace {

void AddDisc(engine::Node& parent, const char* name, float size, engine::Color color) {
  engine::Node& disc = parent.AddChild(name);
  disc.rect().sizeDelta = {size, size};
  auto& image = disc.AddComponent<engine::Image>();
  image.sprite = "ui/circle";
  image.color = color;
  // Keeps a coin from catching taps meant for the button beneath it, such as the video button.
  image.raycastTarget = false;
}

constexpr engine::Color kTrack = engine::Color::Hex(0x2b1d5c);

}  // namespace

engine::Node& AddCoinIcon(engine::Node& parent, engine::Vec2 pos, float size) {
  engine::Node& coin = parent.AddChild("Coin");
  coin.rect().anchoredPosition = pos;
  coin.rect().sizeDelta = {size, size};
  // Largest first, so each smaller disc lies on top: a coin of 100 has discs of 100, 80 and 42.
  AddDisc(coin, "Rim", size, engine::Color::Hex(0xd69614));
  AddDisc(coin, "Face", size * 0.8f, engine::Color::Hex(0xffc83d));
  AddDisc(coin, "Mark", size * 0.42f, engine::Color::Hex(0xffe896));
  return coin;
}

ChestColors ChestColors::Wooden(const DialogLook& look) {
  return {engine::Color::Hex(0xb5652b), engine::Color::Hex(0x7d3f17), look.primary};
}

ChestColors ChestColors::Golden() {
  return {engine::Color::Hex(0xffc83d), engine::Color::Hex(0xd69614), engine::Color::Hex(0x9a5a10)};
}

engine::Node& AddChest(engine::Node& parent, const char* name, engine::Vec2 pos, float scale,
                       const ChestColors& colors) {
  engine::Node& chest = parent.AddChild(name);
  chest.rect().anchoredPosition = pos;
  chest.rect().sizeDelta = {220.0f, 200.0f};
  // Scaling the chest node lets all the parts below use full-size numbers; at 0.42 the width of
  // 220 shows as about 92.
  chest.rect().localScale = {scale, scale};
  AddRoundedBox(chest, "Body", {0.0f, -30.0f}, {200.0f, 120.0f}, 22.0f, colors.body);
  AddImage(chest, "Band", "", {0.0f, -30.0f}, {200.0f, 22.0f}, colors.band);
  AddRoundedBox(chest, "Lock", {0.0f, -22.0f}, {40.0f, 46.0f}, 12.0f, colors.dark);
  // Other code finds this node by the name "Lid", and its place must stay equal to the first pose
  // of ChestOpeningPoses.
  engine::Node& lid = AddRoundedBox(chest, "Lid", {0.0f, 52.0f}, {216.0f, 64.0f}, 26.0f, colors.dark);
  AddImage(lid, "Band", "", {0.0f, 0.0f}, {216.0f, 18.0f}, colors.band);
  return chest;
}

GiftBox AddGiftBox(engine::Node& parent, engine::Vec2 hatPlace, float scale, const ChestColors& colors) {
  GiftBox gift;
  engine::Node& box = parent.AddChild("Box");
  box.rect().sizeDelta = {300.0f, 300.0f};
  // The chest's own lid becomes the closed picture of the liftable hat, at the hat's place.
  engine::Node& chest = AddChest(box, "Chest", {0.0f, hatPlace.y - 52.0f * scale}, scale, colors);
  // The lid sits 52 × scale above the chest's centre, which is why the chest was lowered by that
  // much: with a hat height of 100 and scale 0.5 the chest is at 74 and its lid at 100. Only the
  // height follows the hat; the chest stays at x = 0.
  engine::Node& hat = box.AddChild("Hat");
  hat.rect().anchoredPosition = hatPlace;
  hat.rect().sizeDelta = {300.0f, 100.0f};
  engine::Node& closedLid = *chest.Find("Lid");
  closedLid.SetParent(hat);
  closedLid.rect().anchoredPosition = {0.0f, 0.0f};
  // The lid was scaled through the chest until now; under the unscaled hat it has to carry the
  // scale itself.
  closedLid.rect().localScale = {scale, scale};
  gift.hat1 = &closedLid.AddComponent<engine::CanvasGroup>();
  engine::Node& openLid =
      AddRoundedBox(hat, "OpenLid", {18.0f, 10.0f}, {216.0f * scale, 64.0f * scale}, 26.0f * scale, colors.body);
  openLid.rect().localRotation = -14.0f;
  AddImage(openLid, "Band", "", {0.0f, 0.0f}, {216.0f * scale, 18.0f * scale}, colors.band);
  gift.hat2 = &openLid.AddComponent<engine::CanvasGroup>();
  // The gift starts closed: hat1 is visible and hat2 clear until the caller swaps them.
  gift.hat2->alpha = 0.0f;
  gift.box = &box;
  gift.hat = &hat;
  return gift;
}

std::vector<LidPose> ChestOpeningPoses() {
  // The lid rises 60, drifts 34 to the right and tilts to -30. The first pose equals the built
  // position, so applying it closes the chest again.
  return {{{0.0f, 52.0f}, 0.0f}, {{8.0f, 70.0f}, -8.0f}, {{20.0f, 92.0f}, -18.0f}, {{34.0f, 112.0f}, -30.0f}};
}

// Positions are relative to the chest, so this suits a lid still under its chest, not one moved to
// a gift box's hat.
void ApplyLidPose(engine::Node& lid, const LidPose& pose) {
  lid.rect().anchoredPosition = pose.position;
  lid.rect().localRotation = pose.rotation;
}

StepBar AddStepBar(engine::Node& parent, engine::Vec2 pos, float width, const DialogLook& look) {
  // For a width of 620 the track is 644 and the fill 600, which leaves a dark rim of 22 at each
  // end and 14 above and below.
  engine::Node& track = AddRoundedBox(parent, "Track", pos, {width + 24.0f, 72.0f}, 36.0f, kTrack);
  StepBar bar;
  bar.fill = &AddImage(track, "Fill", "", {0.0f, 0.0f}, {width - 20.0f, 44.0f}, look.primary);
  bar.fill->fillMethod = engine::FillMethod::Horizontal;
  bar.fill->fillAmount = 0.0f;
  bar.label = &AddText(track, "Steps", "0 / 10", {0.0f, 0.0f}, {300.0f, 60.0f}, 40, engine::Color::White());
  // Outlined in the track's colour so the white digits stay readable where the fill passes under
  // them.
  bar.label->outlines[0] = {true, kTrack, {2.0f, -2.0f}};
  return bar;
}

Salute& AddSalute(engine::Node& root, const DialogLook& look) {
  engine::Node& confetti = root.AddChild("Salute");
  confetti.rect().Stretch();
  auto& salute = confetti.AddComponent<Salute>();
  // Two colours follow the theme; the other three are the same in both.
  salute.colors = {look.primary, look.ribbon, engine::Color::Hex(0xff7f66), engine::Color::Hex(0x2bb3a3),
                   engine::Color::White()};
  return salute;
}

}  // namespace game
